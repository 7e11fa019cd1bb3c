/*
 * Tests how ScriptMethodCache looks up and remembers script methods, using two small classes
 * loaded into the fixture's domain. A slot keeps the first method found for it, so the tests reuse
 * slot numbers to see what is remembered and what Clear() forgets. The last test keeps cache and
 * instance in static holders, because its script destroys both while the call is still running.
 */
#include "platform/script/ScriptMethodCache.h"

#include "tests/platform/script/ScriptFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace script::test {
namespace {

// Static is defined with a dot and takes no self, so it must not be found as an instance method.
// Leave reaches back into Owner::Drop() through the name bound in SetUp().
constexpr char kClasses[] = R"(
    local Greeter = Class("QX.Test.Greeter")
    function Greeter:Hello() return "hello" end
    function Greeter:Twice(n) return n * 2 end
    function Greeter.Static() return "static" end
    function Greeter:Leave() test.Owner.Drop() return "left" end

    local Other = Class("QX.Test.Other")
    function Other:Hello() return "other" end
)";

// Owns the cache under test, so that a script method can drop it in the middle of a call.
struct Owner
{
    static std::unique_ptr<ScriptMethodCache>& Cache()
    {
        static std::unique_ptr<ScriptMethodCache> cache;
        return cache;
    }
    static std::unique_ptr<ScriptObject>& Instance()
    {
        static std::unique_ptr<ScriptObject> instance;
        return instance;
    }
    static void Drop()
    {
        Cache().reset();
        Instance().reset();
    }
};

class ScriptMethodCacheTest : public ScriptTest
{
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        domain->Bind<Owner>("test.Owner").StaticMethod("Drop", &Owner::Drop);
        ASSERT_TRUE(Load("QX.Test.Classes", kClasses));
    }
    void TearDown() override
    {
        // The holders are static and outlive the test, so they are emptied before the base fixture
        // tears down; resetting an empty one does nothing.
        Owner::Drop();
        ScriptTest::TearDown();
    }
};

TEST_F(ScriptMethodCacheTest, Find_KeepsOnlyInstanceMethodsOfThatNameAndCount)
{
    const ScriptObject greeter = domain->Instantiate("QX.Test.Greeter");
    const struct
    {
        const char* name;
        int paramCount;
        bool found;
    } cases[] = {
        {"Hello", 0, true}, {"Twice", 1, true}, {"Twice", 0, false}, {"Static", 0, false}, {"Missing", 0, false},
    };
    ScriptMethodCache cache(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(cache.Find(i, greeter, cases[i].name, cases[i].paramCount).has_value(), cases[i].found);
    }
    // Slots 1 and 3 were used by the loop above, the first with a match and the other without;
    // index 5 lies just past the five slots.
    const ScriptValue args[] = {ScriptValue(21)};
    EXPECT_EQ(cache.Call(1, greeter, "Twice", args), ScriptValue(42));
    EXPECT_EQ(cache.Call(3, greeter, "Static"), std::nullopt);
    EXPECT_THROW(cache.Find(std::size(cases), greeter, "Hello", 0), std::out_of_range);
}

TEST_F(ScriptMethodCacheTest, Slot_IsFoundOnce_UntilCleared_AndNotWhileTheInstanceHasNoClass)
{
    ScriptMethodCache cache(1);
    EXPECT_EQ(cache.Call(0, ScriptObject(), "Hello"), std::nullopt) << "no class yet: nothing kept";
    const ScriptObject greeter = domain->Instantiate("QX.Test.Greeter");
    EXPECT_EQ(cache.Call(0, greeter, "Hello"), ScriptValue("hello"));

    const ScriptObject other = domain->Instantiate("QX.Test.Other");
    // A filled slot is not checked against the class of the instance, so it must be cleared before
    // it serves another class.
    EXPECT_EQ(cache.Call(0, other, "Hello"), ScriptValue("hello")) << "the found method is kept for its slot";
    cache.Clear();
    EXPECT_EQ(cache.Call(0, other, "Hello"), ScriptValue("other"));
}

TEST_F(ScriptMethodCacheTest, Call_ScriptDropsTheOwnerMidCall_FinishesOnItsCopies)
{
    Owner::Cache() = std::make_unique<ScriptMethodCache>(1);
    Owner::Instance() = std::make_unique<ScriptObject>(domain->Instantiate("QX.Test.Greeter"));
    // Leave resets both the cache and the very object passed by reference here, so Call() can
    // touch neither once the script has run.
    EXPECT_EQ(Owner::Cache()->Call(0, *Owner::Instance(), "Leave"), ScriptValue("left"));
    EXPECT_EQ(Owner::Cache(), nullptr);
    EXPECT_TRUE(Failures().empty());
}

} // namespace
} // namespace script::test
