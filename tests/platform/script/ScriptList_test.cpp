/*
 * Tests how Lua lists pass to native code and back, in two forms. A std::vector parameter receives
 * a converted copy of the elements, while a ScriptList is a handle through which native code reads
 * and changes the script's own table. The functions in Lists are bound as test.Lists and called
 * from Lua snippets, which return the outcome or the error text for comparison. Indexes on the
 * native side start at 0, while Lua and its error messages count from 1.
 */
#include "platform/script/ScriptList.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/script/BindEngineTypes.h"
#include "tests/platform/script/ScriptFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace script::test {
namespace {

// Native functions taking and changing script lists; calls counts the calls that reached the native code.
struct Lists
{
    // Static, so the fixture resets it for each test. WithNothing, Get and the editing functions
    // do not count, so a row added to the table of bad lists must call one of the others to prove
    // anything.
    static inline int calls = 0;

    static int64_t Sum(std::vector<int32_t> values)
    {
        ++calls;
        // Wider than the elements, so adding large int32 values does not overflow as an int32
        // total would.
        int64_t sum = 0;
        for (const int32_t value : values) {
            sum += value;
        }
        return sum;
    }
    static std::string Join(const std::vector<std::string>& parts)
    {
        ++calls;
        std::string joined;
        for (const std::string& part : parts) {
            joined += joined.empty() ? part : "," + part;
        }
        return joined;
    }
    static std::vector<int32_t> Flatten(const std::vector<std::vector<int32_t>>& rows)
    {
        ++calls;
        std::vector<int32_t> flat;
        for (const auto& row : rows) {
            flat.insert(flat.end(), row.begin(), row.end());
        }
        return flat;
    }
    static std::string NamesOf(const std::vector<engine::GameObject*>& objects)
    {
        ++calls;
        std::string names;
        for (const engine::GameObject* object : objects) {
            names += object != nullptr ? object->name() : "null";
            names += ";";
        }
        return names;
    }
    // An optional list accepts nil or a missing argument as "no list", where a plain vector
    // parameter raises an error for nil.
    static std::string Optional(std::optional<std::vector<int32_t>> values)
    {
        ++calls;
        return values ? std::to_string(values->size()) : "none";
    }
    static std::string Pointer(const std::vector<int32_t>* values)
    {
        ++calls;
        return values != nullptr ? std::to_string(values->size()) : "none";
    }
    // Returns one null element, for the check that a list passed to a script may not contain
    // nothing.
    static std::vector<engine::GameObject*> WithNothing() { return {nullptr}; }

    // The handle is passed by value, yet the change lands in the script's table, since copying a
    // handle does not copy the list.
    static void Set(ScriptList<int32_t> list, int32_t index, int32_t value) { list.Set(index, value); }
    static void Insert(ScriptList<int32_t> list, int32_t index, int32_t value) { list.Insert(index, value); }
    static void RemoveAt(ScriptList<int32_t> list, int32_t index) { list.RemoveAt(index); }
    static void Clear(ScriptList<int32_t> list) { list.Clear(); }
    static int32_t Get(const ScriptList<int32_t>& list, int32_t index) { return list.Get(index); }
    // Without an element type the list accepts mixed values, and the pointer lets nil stand for no
    // list.
    static std::string Count(const ScriptList<>* list)
    {
        ++calls;
        return list != nullptr ? std::to_string(list->Count()) : "none";
    }
};

class ScriptListTest : public ScriptTest
{
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        Lists::calls = 0;
        BindEngineTypes(*domain);
        domain->Bind<Lists>("test.Lists")
            .StaticMethod("Sum", &Lists::Sum)
            .StaticMethod("Join", &Lists::Join)
            .StaticMethod("Flatten", &Lists::Flatten)
            .StaticMethod("NamesOf", &Lists::NamesOf)
            .StaticMethod("Optional", &Lists::Optional)
            .StaticMethod("Pointer", &Lists::Pointer)
            .StaticMethod("WithNothing", &Lists::WithNothing)
            .StaticMethod("Set", &Lists::Set)
            .StaticMethod("Insert", &Lists::Insert)
            .StaticMethod("RemoveAt", &Lists::RemoveAt)
            .StaticMethod("Clear", &Lists::Clear)
            .StaticMethod("Get", &Lists::Get)
            .StaticMethod("Count", &Lists::Count);
        // A Lua global, so the snippets of the tests can say L.
        Eval("L = test.Lists");
    }

    // Runs code in a protected call and gives its error text, or "ok".
    std::string ErrorOf(const std::string& code)
    {
        // The pcall returns the error as text instead of letting it reach the log. "<failed>" is
        // left for a snippet that Eval itself could not finish, for example one that does not
        // compile.
        std::optional<ScriptValue> result =
            Eval("local ok, e = pcall(function() " + code + " end) return ok and 'ok' or tostring(e)");
        return result ? result->AsString() : "<failed>";
    }

    // The list made by the Lua expression, as a handle kept by native code.
    template <class T> ScriptList<T> ListOf(const std::string& expression)
    {
        // An expression that gives something other than a table, such as 42, results in an invalid
        // handle and not in an error.
        std::optional<ScriptValue> value = Eval("return " + expression);
        return value ? ScriptList<T>(value->AsScript()) : ScriptList<T>();
    }
};

TEST_F(ScriptListTest, ListArgument_CrossesAsACopyOfItsElements)
{
    struct Case
    {
        const char* code;
        ScriptValue expected;
    };
    // A float with a whole value is taken as an integer, so {2.0, -4} sums to -2. The rows for
    // Optional and Pointer join several results in one string: nil, a missing argument and a list
    // of two give "none", "none" and "2".
    const Case cases[] = {
        {"return L.Sum({1, 2, 3})", ScriptValue(6)},
        {"return L.Sum({})", ScriptValue(0)},
        {"return L.Sum({2.0, -4})", ScriptValue(-2)},
        {"return L.Join({'a', 'b', 'c'})", ScriptValue("a,b,c")},
        {"return table.concat(L.Flatten({{1, 2}, {}, {3}}), ',')", ScriptValue("1,2,3")},
        // Only the sequence counts: other keys are no elements.
        {"return L.Sum({1, 2, x = 50})", ScriptValue(3)},
        // Read raw: no metamethod of the list runs.
        {"return L.Sum(setmetatable({1, 2}, {__len = function() error('ran') end, "
         "__index = function() error('ran') end}))",
         ScriptValue(3)},
        {"return L.Optional(nil) .. L.Optional() .. L.Optional({7, 8})", ScriptValue("nonenone2")},
        {"return L.Pointer(nil) .. L.Pointer({7, 8, 9})", ScriptValue("none3")},
        {"return L.Count(nil) .. L.Count({'a', 1, true, {}})", ScriptValue("none4")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Eval(c.code), c.expected);
    }
    EXPECT_TRUE(Failures().empty());
}

TEST_F(ScriptListTest, BadList_RaisesNamingTheArgumentAndElement_BeforeTheNativeCall)
{
    struct Case
    {
        const char* code;
        const char* error;
    };
    // A number can have the right Lua type and still be refused: 2.5 is not whole and 2^40 does
    // not fit in an int32. For nested lists the error names the outer element, so {2, false} is
    // reported as a table at element 2 and the position of false is not given.
    const Case cases[] = {
        {"L.Sum({1, 'two', 3})", "bad argument #1 to 'Sum' (list of int32 expected, got string at element 2)"},
        {"L.Sum({1, 2.5})", "bad argument #1 to 'Sum' (list of int32 expected, got number at element 2)"},
        {"L.Sum({2^40})", "bad argument #1 to 'Sum' (list of int32 expected, got number at element 1)"},
        {"L.Sum(5)", "bad argument #1 to 'Sum' (list of int32 expected, got number)"},
        {"L.Sum(nil)", "bad argument #1 to 'Sum' (list of int32 expected, got nil)"},
        {"L.Join({'a', go})",
         "bad argument #1 to 'Join' (list of string expected, got engine.GameObject at element 2)"},
        {"L.Flatten({{1}, {2, false}})",
         "bad argument #1 to 'Flatten' (list of list of int32 expected, got table at element 2)"},
        {"L.Optional({'x'})", "bad argument #1 to 'Optional' (list of int32 expected, got string at element 1)"},
        {"L.Pointer('x')", "bad argument #1 to 'Pointer' (list of int32 expected, got string)"},
        {"L.Count(7)", "bad argument #1 to 'Count' (list expected, got number)"},
        {"L.NamesOf({go, 1})",
         "bad argument #1 to 'NamesOf' (list of engine.GameObject expected, got number at element 2)"},
    };
    engine::GameObject* go = engine::GameObject::Create("Item");
    // The rows read the Lua global go when they run, so it has to be set before the loop.
    ScriptCallback(Eval("return function(o) go = o end")->AsScript()).Invoke<void>(go);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Eval names its chunk "probe" and the code is a single line, which gives the position in
        // front of the message.
        EXPECT_EQ(ErrorOf(c.code), std::string("probe:1: ") + c.error);
    }
    EXPECT_EQ(Lists::calls, 0) << "a call with a bad list reached the native code";
    engine::Object::DestroyImmediate(go);
}

TEST_F(ScriptListTest, EngineObjectsInAList_KeepTheirIdentity_AndADestroyedOneRaisesTheFixedError)
{
    engine::GameObject* first = engine::GameObject::Create("First");
    engine::GameObject* second = engine::GameObject::Create("Second");
    ScriptCallback(Eval("return function(a, b) first, second = a, b end")->AsScript()).Invoke<void>(first, second);
    // The first object is listed twice and comes back twice: the conversion neither merges nor
    // drops repeated elements.
    EXPECT_EQ(Eval("return L.NamesOf({first, second, first})"), ScriptValue("First;Second;First;"));

    // The Lua global second still refers to the object after this, which is how a list comes to
    // hold a destroyed one.
    engine::Object::DestroyImmediate(second);
    EXPECT_EQ(ErrorOf("L.NamesOf({first, second})"), kDestroyedObjectError);
    // A native list handed to a script cannot have holes.
    EXPECT_EQ(ErrorOf("L.WithNothing()"), "A list handed to a script cannot hold nothing.");
    engine::Object::DestroyImmediate(first);
}

TEST_F(ScriptListTest, NativeChanges_ShowInTheScriptsOwnList)
{
    struct Case
    {
        const char* call;
        const char* after;
    };
    // Each row starts from {10, 20, 30}. Insert also accepts the length itself, 3, and then
    // appends. RemoveAt(1) moves 30 down to close the gap, giving 10,30.
    const Case edits[] = {
        {"L.Set(t, 0, 9)", "9,20,30"},
        {"L.Set(t, 2, 9)", "10,20,9"},
        {"L.Insert(t, 0, 5)", "5,10,20,30"},
        {"L.Insert(t, 1, 5)", "10,5,20,30"},
        {"L.Insert(t, 3, 5)", "10,20,30,5"},
        {"L.RemoveAt(t, 0)", "20,30"},
        {"L.RemoveAt(t, 1)", "10,30"},
        {"L.RemoveAt(t, 2)", "10,20"},
        {"L.Clear(t)", ""},
    };
    for (const Case& c : edits) {
        SCOPED_TRACE(c.call);
        // The script keeps its table; its length follows the change (no hole is left behind).
        EXPECT_EQ(Eval(std::string("local t = {10, 20, 30} local same = t ") + c.call +
                       " assert(rawequal(same, t)) assert(t[#t + 1] == nil) return table.concat(t, ',')"),
                  ScriptValue(c.after));
    }
    EXPECT_EQ(Eval("return L.Get({10, 20, 30}, 2)"), ScriptValue(30));
}

TEST_F(ScriptListTest, IndexOutsideTheList_FailsAndLeavesTheListAlone)
{
    // For three elements Set, Get and RemoveAt accept 0 to 2 and Insert accepts 0 to 3, so these
    // calls sit just outside the limits. In an empty list even 0 is outside.
    const char* calls[] = {"L.Set(t, 3, 1)", "L.Set(t, -1, 1)", "L.Insert(t, 4, 1)", "L.RemoveAt(t, 3)",
                           "L.Get(t, 3)",    "L.RemoveAt({}, 0)"};
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        // The snippet returns the error text followed by the list, so one comparison covers both
        // the message and the unchanged contents. The native exception arrives in Lua as an
        // ordinary error that pcall can catch.
        EXPECT_EQ(Eval(std::string("t = {1, 2, 3} local ok, e = pcall(function() ") + call +
                       " end) return tostring(e) .. ' ' .. table.concat(t, ',')"),
                  ScriptValue("Specified argument was out of the range of valid values. (Parameter 'index') 1,2,3"));
    }
}

TEST_F(ScriptListTest, KeptHandle_FollowsTheScriptsChanges_AndRefusesWhatTheListCannotHold)
{
    // A global, so that later snippets can change the table the native handle refers to.
    Eval("kept = {1, 2}");
    ScriptList<int32_t> list = ListOf<int32_t>("kept");
    ASSERT_TRUE(list.IsValid());
    Eval("table.insert(kept, 3)");
    // The count is read from the table at each call and not remembered by the handle, so it is now
    // 3.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(std::vector<int32_t>(list.begin(), list.end()), (std::vector<int32_t>{1, 2, 3}));

    // The script may put anything there; a typed read then fails instead of inventing a value.
    Eval("kept[2] = 'two'");
    // Native index 1 is kept[2] in Lua. Elements are converted one at a time, so the bad one does
    // not stop the read of its neighbour below.
    EXPECT_THROW(list.Get(1), base::InvalidCastException);
    EXPECT_EQ(list.Get(2), 3);

    // nil would cut the list short.
    ScriptList<> any = ListOf<ScriptValue>("kept");
    EXPECT_THROW(any.Set(0, ScriptValue()), base::ArgumentNullException);
    EXPECT_THROW(any.Insert(0, ScriptValue()), base::ArgumentNullException);
    // Length 3 and first element 1 give "31", so neither refused call has changed the table.
    EXPECT_EQ(Eval("return #kept .. tostring(kept[1])"), ScriptValue("31"));

    EXPECT_FALSE(ListOf<int32_t>("42").IsValid());
    // The handle stays behind without its domain. Unlike a callback, which then gives a default
    // value, its calls throw, so code that keeps a list this long has to ask IsValid first.
    domain.reset();
    EXPECT_FALSE(list.IsValid());
    EXPECT_THROW(list.Count(), base::InvalidOperationException);
    EXPECT_THROW(list.Insert(0, 1), base::InvalidOperationException);
}

TEST_F(ScriptListTest, ListsCross_BothWaysThroughCallbacks)
{
    const ScriptObject echo = Eval("return function(list) return list end")->AsScript();
    EXPECT_EQ(ScriptCallback(echo).Invoke<std::vector<int32_t>>(std::vector<int32_t>{4, 5, 6}),
              (std::vector<int32_t>{4, 5, 6}));
    // nil comes back as an empty optional, which is a proper answer and not a failed conversion.
    EXPECT_EQ(ScriptCallback(echo).Invoke<std::optional<std::vector<std::string>>>(ScriptValue()), std::nullopt);

    const ScriptObject wrong = Eval("return function() return {1, 'x'} end")->AsScript();
    // One bad element spoils the whole result: the caller gets an empty vector and not the
    // elements that did convert, and the log entry is what tells this apart from a script that
    // returned an empty list.
    EXPECT_TRUE(ScriptCallback(wrong).Invoke<std::vector<int32_t>>().empty());
    ASSERT_FALSE(Failures().empty());
    EXPECT_EQ(Failures().back().condition, "A script callback returned table where list of int32 was expected.");
}

} // namespace
} // namespace script::test
