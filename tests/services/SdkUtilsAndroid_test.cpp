/*
 * Checks how a dictionary of mixed values becomes a Java HashMap, and how a dictionary of texts
 * becomes a JSON object. The map is examined from two sides: the put calls recorded by JavaVm, and
 * the values that get returns, which Read() turns into short texts. The cases run under a
 * comma-decimal culture, since numbers pass through text on their way to Java.
 */
#include "services/SdkUtilsAndroid.h"

#include "platform/base/Culture.h"
#include "platform/sdk/AndroidClasses.h"
#include "platform/sdk/JavaVm.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace MVLogger {
namespace {

using SdkUtilsAndroidTest = Harbinet::testing::ServicesTest;

// What a value of the HashMap reads as: "null", "String <text>", "Boolean <value>" or "Double <value>".
std::string Read(const sdk::JavaValue& value)
{
    if (value.IsNull()) {
        return "null";
    }
    if (value.type() == sdk::JavaType::String) {
        return "String " + value.AsString();
    }
    const sdk::JavaObject object = value.AsObject();
    if (object.className() == sdk::AndroidClasses::kBooleanClass) {
        return std::string("Boolean ") + (object.Call<bool>("booleanValue") ? "true" : "false");
    }
    // Whatever is neither null, a string nor a Boolean is read as a number, so integers are also
    // expected to answer doubleValue.
    return "Double " + object.Call("doubleValue").Text();
}

TEST_F(SdkUtilsAndroidTest, ConvertDictionaryToJavaMap_PutsEveryEntryInOrder_NumbersAsDoubles)
{
    // A comma-decimal device: the numbers' text round trip must not read "0.1" as 1.
    const base::Culture& previous = base::Culture::Current();
    base::Culture::SetCurrent(base::Culture::DeDE());
    const struct
    {
        const char* key;
        ObjectValue value;
        const char* read;
    } cases[] = {
        {"flag", true, "Boolean true"},
        {"off", false, "Boolean false"},
        {"text", std::string("0,5"), "String 0,5"},
        {"count", int32_t{5}, "Double 5"},
        {"total", int64_t{12345678901}, "Double 12345678901"},
        {"ratio", 0.1f, "Double 0.1"},
        {"revenue", 0.046, "Double 0.046"},
        {"missing", std::monostate{}, "null"},
    };
    ObjectValues values;
    for (const auto& c : cases) {
        values.Set(c.key, c.value);
    }
    const sdk::JavaObject map = SdkUtilsAndroid::ConvertDictionaryToJavaMap(&values);
    // Restored before the first assertion, because an ASSERT that fails leaves the test at once
    // and would otherwise pass the German culture on to later tests.
    base::Culture::SetCurrent(previous);

    ASSERT_EQ(map.className(), sdk::AndroidClasses::kHashMapClass);
    EXPECT_EQ(map.Call<int32_t>("size"), static_cast<int32_t>(std::size(cases)));
    // The recorded calls are used for the order, as a HashMap does not keep the order in which its
    // entries were put.
    const std::vector<sdk::JavaCall> puts = sdk::JavaVm::Instance().CallsOf(sdk::AndroidClasses::kHashMapClass, "put");
    ASSERT_EQ(puts.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].key);
        EXPECT_EQ(puts[i].args[0], (sdk::JavaArgument{"String", cases[i].key}));
        EXPECT_EQ(Read(map.Call("get", cases[i].key)), cases[i].read);
    }
    // Widening 0.1f directly would give about 0.100000001. Going through the shortest text, "0.1",
    // gives the double nearest to 0.1.
    EXPECT_EQ(map.Call("get", "ratio").AsObject().Call<double>("doubleValue"), 0.1) << "not the float's 0.100000001";
}

TEST_F(SdkUtilsAndroidTest, NoMap_GivesAnEmptyHashMapAndAnEmptyJsonObject)
{
    EXPECT_EQ(SdkUtilsAndroid::ConvertDictionaryToJavaMap(nullptr).Call<int32_t>("size"), 0);
    EXPECT_EQ(SdkUtilsAndroid::ConvertDictionaryToJavaString(nullptr), "{}");
    EventValues values;
    // "b" is set before "a" so that output sorted by key would fail the comparison.
    values.Set("b", "2");
    values.Set("a", "1");
    EXPECT_EQ(SdkUtilsAndroid::ConvertDictionaryToJavaString(&values), R"({"b":"2","a":"1"})");
}

} // namespace
} // namespace MVLogger
