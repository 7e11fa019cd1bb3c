/*
 * Checks a dictionary that stores a factory per key and runs it when the key is first read, and a
 * texture cache filled and read in the same way. Each test adds factories that count their calls
 * or fail, reads through the indexer or GetValue, and then checks both the value and the count. A
 * non-null result is kept, while a null one lets the factory run again. Failures inside the
 * indexer arrive wrapped, with the cause nested.
 */
#include "vantel/utils/LazyDictionary.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/graphics/Texture2D.h"
#include "tests/platform/engine/EngineFixture.h"
#include "vantel/utils/LazyTexture2DCache.h"

#include <exception>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace QX::Vantel {
namespace {

// The cause nested in the failure the indexer raised, as its message.
std::string CauseOf(const std::exception& failure)
{
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& cause) {
        return cause.what();
    }
    return "<none>";
}

TEST(LazyDictionaryTest, Indexer_ReadTwice_FactoryCalledOnce)
{
    LazyDictionary<std::string, std::shared_ptr<int>> dictionary;
    int calls = 0;
    // The made value is the call count itself, so a second run of the factory would show in the
    // value as well as in calls.
    dictionary.Add("a", base::Func<std::shared_ptr<int>>([&calls] { return std::make_shared<int>(++calls); }));
    const std::shared_ptr<int> first = dictionary["a"];
    EXPECT_EQ(dictionary["a"], first);
    EXPECT_EQ(dictionary.GetValue("a"), first);
    EXPECT_EQ(calls, 1);
}

TEST(LazyDictionaryTest, Indexer_FactoryGaveNull_CalledAgain)
{
    LazyDictionary<int, std::shared_ptr<int>> dictionary;
    int calls = 0;
    // The first call gives null and the second a pointer to 2. The third read must reuse that
    // pointer, which leaves calls at 2.
    dictionary.Add(1, base::Func<std::shared_ptr<int>>([&calls]() -> std::shared_ptr<int> {
                       return ++calls < 2 ? nullptr : std::make_shared<int>(calls);
                   }));
    EXPECT_EQ(dictionary[1], nullptr);
    EXPECT_EQ(*dictionary[1], 2);
    EXPECT_EQ(*dictionary[1], 2);
    EXPECT_EQ(calls, 2);
}

TEST(LazyDictionaryTest, Indexer_Failure_WrappedWithKeyAndCause)
{
    LazyDictionary<int, std::shared_ptr<int>> dictionary;
    dictionary.Add(5, base::Func<std::shared_ptr<int>>(
                          []() -> std::shared_ptr<int> { throw base::InvalidOperationException("factory broke"); }));
    struct Case
    {
        int key;
        const char* message;
        const char* cause;
    };
    // Key 42 was never added and key 5 has a factory that throws. Both failures get the same outer
    // message form and differ only in the nested cause.
    const Case cases[] = {
        {42, "Failed returning item for key 42.", "The given key '42' was not present in the dictionary."},
        {5, "Failed returning item for key 5.", "factory broke"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        try {
            (void)dictionary[c.key];
            ADD_FAILURE() << "no failure";
        } catch (const base::Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_EQ(CauseOf(e), c.cause);
        }
    }
    // GetValue lets the missing-key exception through as it is, unlike the indexer.
    EXPECT_THROW((void)dictionary.GetValue(42), base::KeyNotFoundException);
}

TEST(LazyDictionaryTest, Add_BadArguments_Throw)
{
    LazyDictionary<std::string, std::shared_ptr<int>> dictionary;
    const base::Func<std::shared_ptr<int>> factory([] { return std::make_shared<int>(1); });
    try {
        // The refused Add must leave no entry behind, since the same key is added successfully
        // just below.
        dictionary.Add("a", base::Func<std::shared_ptr<int>>());
        ADD_FAILURE() << "no failure";
    } catch (const base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "constructor");
    }
    dictionary.Add("a", factory);
    EXPECT_THROW(dictionary.Add("a", factory), base::ArgumentException);

    // A pointer key is used because neither an int nor a std::string key can be null.
    LazyDictionary<const int*, int> byPointer;
    try {
        byPointer.Add(nullptr, base::Func<int>([] { return 1; }));
        ADD_FAILURE() << "no failure";
    } catch (const base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "key");
    }
}

class LazyTexture2DCacheTest : public engine::testing::EngineTest
{
};

// A destroyed texture reads as null, so the next read makes a new one.
TEST_F(LazyTexture2DCacheTest, Indexer_TextureDestroyed_MadeAgain)
{
    LazyTexture2DCache cache;
    int made = 0;
    cache.Add("icon", base::Func<engine::Ref<engine::Texture2D>>([&made] {
                  ++made;
                  return engine::Ref<engine::Texture2D>(engine::Texture2D::Create(1, 1));
              }));
    // Raw pointers are compared, so the second read has to yield the same object and not merely
    // another 1 by 1 texture.
    engine::Texture2D* first = cache["icon"].get();
    EXPECT_EQ(cache["icon"].get(), first);
    engine::Object::DestroyImmediate(first);
    engine::Texture2D* second = cache["icon"].get();
    ASSERT_NE(second, nullptr);
    // The call count proves that a second texture was made without relying on the two addresses
    // being different.
    EXPECT_EQ(made, 2);
    engine::Object::DestroyImmediate(second);
}

} // namespace
} // namespace QX::Vantel
