/*
 * Tests a script domain from the native side: which classes it lists, how instances are made, how
 * methods are found and called, how script errors are logged and how chunks are loaded. Each test
 * starts with a new domain into which the Lua source in kShapes is loaded, and most then compare
 * what the native calls return with what Eval reads from the same Lua state. Failures() tells a
 * quiet refusal, such as a missing type, from a script error that has been logged.
 */
#include "platform/script/ScriptDomain.h"

#include "tests/platform/engine/ScratchDirectory.h"
#include "tests/platform/script/ScriptFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace script::test {
namespace {

// The global constructed counts constructor runs, so native code can tell whether ctor was called.
// Square has no ctor of its own and redefines Resize with one parameter instead of two, which the
// tests of inheritance and of lookup by parameter count depend on. Changing a default, a method or
// a parameter list here changes the expected tables below.
constexpr char kShapes[] = R"(
    constructed = 0

    local Shape = Class("QX.Test.Shape", nil, {
        fields = {
            { "sides", "int32", default = 3 },
            { "label", "string", default = "shape" },
            { "filled", "bool", default = true },
            { "scale", "float", default = 1.5 },
            { "owner", "engine.GameObject" },
            { "created", "int64", static = true, default = 7 },
            { "secret", "string", private = true },
        },
        properties = { { "Area", "double" } },
    })
    function Shape:ctor(extra)
        constructed = constructed + 1
        self.sides = self.sides + (extra or 0)
    end
    function Shape:get_Area() return self.sides * 2.0 end
    function Shape:Describe() return self.label .. ":" .. self.sides end
    function Shape:Resize(width, height) return width * height end
    function Shape.Count() return constructed end

    local Square = Class("QX.Test.Square", Shape, { fields = { { "corner", "int32", default = 90 } } })
    function Square:Resize(side) return side * side end
    function Square.Unit() return Square.new() end
)";

class ScriptDomainTest : public ScriptTest
{
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // take both classes as present.
        ASSERT_TRUE(Load("QX.Test.Shapes", kShapes));
    }

    // Reads the Lua global through Eval, which also declares the class Probe in the domain on its
    // first use.
    int64_t Constructed() { return Eval("return constructed")->AsInteger(); }
};

TEST_F(ScriptDomainTest, TypeTable_DeclaredClasses_ShowBaseMembersAndMethods)
{
    // This list must be read before any Eval in the test, because Eval adds its own class Probe to
    // the domain and the exact comparison below would then see a third type.
    std::vector<std::string> names;
    for (const ScriptType* type : domain->types()) {
        names.push_back(type->fullName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"QX.Test.Shape", "QX.Test.Square"}));

    const ScriptType* shape = domain->GetType("QX.Test.Shape");
    const ScriptType* square = domain->GetType("QX.Test.Square");
    ASSERT_NE(shape, nullptr);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->base(), shape);
    EXPECT_EQ(shape->base(), nullptr);
    EXPECT_EQ(square->name(), "Square");
    EXPECT_EQ(square->namespaceName(), "QX.Test");
    EXPECT_TRUE(square->IsSubclassOf(*shape));
    EXPECT_FALSE(shape->IsSubclassOf(*square));

    // Each field becomes one string, with a suffix just for what differs from a public instance
    // field: created gives "created:int64:static" and secret gives "secret:string:private".
    // Comparing the whole vector also checks that fields come in the order of their declaration.
    std::vector<std::string> fields;
    for (const ScriptMember& field : shape->fields()) {
        fields.push_back(field.name + ":" + field.kind + (field.isStatic ? ":static" : "") +
                         (field.isPublic ? "" : ":private"));
    }
    EXPECT_EQ(fields,
              (std::vector<std::string>{"sides:int32", "label:string", "filled:bool", "scale:float",
                                        "owner:engine.GameObject", "created:int64:static", "secret:string:private"}));
    ASSERT_EQ(shape->properties().size(), 1u);
    EXPECT_EQ(shape->properties()[0].name, "Area");
    EXPECT_EQ(shape->properties()[0].kind, "double");
    // Inherited members are found through the derived type.
    ASSERT_NE(square->FindField("label"), nullptr);
    EXPECT_EQ(square->FindField("label")->kind, "string");
    EXPECT_NE(square->FindProperty("Area"), nullptr);
    EXPECT_EQ(square->FindField("missing"), nullptr);

    // Parameter counts leave out self, so Resize(width, height) counts as 2. Count, declared with
    // a dot, is reported as static, while those declared with a colon are instance methods. The
    // expected order is by name and not by declaration, with capitals before get_Area, and ctor is
    // not listed.
    std::vector<std::string> methods;
    for (const ScriptMethod& method : shape->methods()) {
        methods.push_back(method.name() + "/" + std::to_string(method.paramCount()) +
                          (method.isStatic() ? "/static" : ""));
    }
    EXPECT_EQ(methods, (std::vector<std::string>{"Count/0/static", "Describe/0", "Resize/2", "get_Area/0"}));
}

TEST_F(ScriptDomainTest, Instantiate_WithOrWithoutConstructor_SetsFieldsAccordingly)
{
    struct Case
    {
        const char* name;
        bool runConstructor;
        std::vector<ScriptValue> args;
        ScriptValue sides;
        ScriptValue label;
        ScriptValue filled;
        ScriptValue scale;
        // The number of constructor runs this one case adds, not the running total.
        int64_t constructed;
    };
    // With the argument 2 the constructor adds to the default, so sides is 3 + 2 = 5. Without the
    // constructor the declared defaults are not applied either: the fields hold the zero value of
    // their kind, which is nil for a string.
    const Case cases[] = {
        {"constructor", true, {}, ScriptValue(3), ScriptValue("shape"), ScriptValue(true), ScriptValue(1.5), 1},
        {"constructor with argument",
         true,
         {ScriptValue(2)},
         ScriptValue(5),
         ScriptValue("shape"),
         ScriptValue(true),
         ScriptValue(1.5),
         1},
        {"no constructor", false, {}, ScriptValue(0), ScriptValue(), ScriptValue(false), ScriptValue(0.0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one domain, so the counter keeps growing: the second case starts at 1
        // and ends at 2. The difference is what gets compared.
        const int64_t before = Constructed();
        ScriptObject shape = domain->Instantiate("QX.Test.Shape", c.runConstructor, c.args);
        ASSERT_TRUE(shape.IsTable());
        EXPECT_EQ(domain->TypeOf(shape), domain->GetType("QX.Test.Shape"));
        EXPECT_EQ(domain->GetField(shape, "sides"), c.sides);
        // Lua keeps integers and floats apart, so the kind is checked besides the value: an int32
        // field has to stay an integer both as a zero value and after the addition in ctor.
        EXPECT_EQ(domain->GetField(shape, "sides").kind(), ValueKind::Integer);
        EXPECT_EQ(domain->GetField(shape, "label"), c.label);
        EXPECT_EQ(domain->GetField(shape, "filled"), c.filled);
        EXPECT_EQ(domain->GetField(shape, "scale"), c.scale);
        EXPECT_TRUE(domain->GetField(shape, "owner").IsNil());
        EXPECT_EQ(Constructed() - before, c.constructed);
    }
    // A derived instance gets its base's fields and the inherited constructor; statics live on the class.
    ScriptObject square = domain->Instantiate("QX.Test.Square");
    EXPECT_EQ(domain->GetField(square, "corner"), ScriptValue(90));
    EXPECT_EQ(domain->GetField(square, "sides"), ScriptValue(3));
    EXPECT_TRUE(domain->GetField(square, "created").IsNil());
    EXPECT_EQ(domain->GetField(domain->GetType("QX.Test.Shape")->table(), "created"), ScriptValue(7));
    // Describe is found on the base but reads the fields of the derived instance, "shape" and 3.
    EXPECT_EQ(domain->InvokeMethod(square, "Describe"), ScriptValue("shape:3"));
    // Scripts make instances the same way.
    EXPECT_EQ(Eval("return QX.Test.Square.Unit().corner"), ScriptValue(90));
}

TEST_F(ScriptDomainTest, Instantiate_MissingTypeOrFailingConstructor_GivesEmpty)
{
    EXPECT_FALSE(domain->Instantiate("QX.Test.Circle"));
    EXPECT_TRUE(Failures().empty()) << "a missing type is not an error";

    ASSERT_TRUE(Load("QX.Test.Faulty", R"(
        local Faulty = Class("QX.Test.Faulty")
        function Faulty:ctor() error("cannot build") end
    )"));
    EXPECT_FALSE(domain->Instantiate("QX.Test.Faulty"));
    // The missing type above logged nothing, so the single failure counted here belongs to the
    // constructor.
    ASSERT_EQ(Failures().size(), 1u);
    EXPECT_NE(Failures()[0].condition.find("cannot build"), std::string::npos);
    EXPECT_TRUE(domain->Instantiate("QX.Test.Faulty", false)) << "without the constructor nothing fails";
}

TEST_F(ScriptDomainTest, FindMethod_ByNameAndParameterCount_WalksTheBases)
{
    struct Case
    {
        const char* type;
        const char* name;
        int paramCount;
        const char* declaringType; // null: not found
        // Not compared when declaringType is null, since there is no method to ask.
        bool isStatic;
    };
    const Case cases[] = {
        {"QX.Test.Shape", "Resize", 2, "QX.Test.Shape", false},
        {"QX.Test.Shape", "Resize", 1, nullptr, false},
        {"QX.Test.Square", "Resize", 1, "QX.Test.Square", false},
        // The derived Resize takes one parameter; the base's two-parameter one is still found.
        {"QX.Test.Square", "Resize", 2, "QX.Test.Shape", false},
        {"QX.Test.Square", "Describe", 0, "QX.Test.Shape", false},
        {"QX.Test.Shape", "Count", 0, "QX.Test.Shape", true},
        {"QX.Test.Shape", "Count", 1, nullptr, true},
        {"QX.Test.Shape", "Missing", 0, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.name + "/" + std::to_string(c.paramCount));
        // The type is dereferenced without a check, so each row must name a class from kShapes; a
        // missing method is what the table can express, not a missing type.
        std::optional<ScriptMethod> method = domain->FindMethod(*domain->GetType(c.type), c.name, c.paramCount);
        if (c.declaringType == nullptr) {
            EXPECT_FALSE(method);
            continue;
        }
        ASSERT_TRUE(method);
        EXPECT_EQ(method->declaringType()->fullName(), c.declaringType);
        EXPECT_EQ(method->isStatic(), c.isStatic);
    }

    // InvokeMethod chooses by the number of arguments in the same way. One argument reaches
    // Square's Resize, 4 * 4 = 16, and two reach the one inherited from Shape, 4 * 5 = 20.
    ScriptObject square = domain->Instantiate("QX.Test.Square");
    const ScriptValue one[] = {ScriptValue(4)};
    const ScriptValue two[] = {ScriptValue(4), ScriptValue(5)};
    EXPECT_EQ(domain->InvokeMethod(square, "Resize", one), ScriptValue(16));
    EXPECT_EQ(domain->InvokeMethod(square, "Resize", two), ScriptValue(20));
}

TEST_F(ScriptDomainTest, Invoke_MissingTypeOrMethod_GivesNothingWithoutAnError)
{
    struct Case
    {
        const char* name;
        const char* type;
        const char* method;
        std::vector<ScriptValue> args;
    };
    // Name, argument count and the static or instance form all take part in the lookup. Count
    // exists but has no parameters, so one argument finds nothing, and Describe exists but needs
    // an instance.
    const Case cases[] = {
        {"missing type", "QX.Test.Circle", "Count", {}},
        {"missing method", "QX.Test.Shape", "Perimeter", {}},
        {"wrong argument count", "QX.Test.Shape", "Count", {ScriptValue(1)}},
        {"instance method called statically", "QX.Test.Shape", "Describe", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(domain->InvokeStatic(c.type, c.method, c.args));
    }
    // An empty handle as the receiver is treated like a missing method: no result and no log
    // entry.
    EXPECT_FALSE(domain->InvokeMethod(ScriptObject(), "Describe"));
    EXPECT_TRUE(Failures().empty());

    // A found method that returns nothing gives nil, which is not "nothing".
    ASSERT_TRUE(Load("QX.Test.Quiet", "local Quiet = Class('QX.Test.Quiet') function Quiet.Nothing() end"));
    std::optional<ScriptValue> result = domain->InvokeStatic("QX.Test.Quiet", "Nothing");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->IsNil());
    // Calling a found method with the wrong number of arguments breaks its contract.
    std::optional<ScriptMethod> count = domain->FindMethod(*domain->GetType("QX.Test.Shape"), "Count", 0);
    // Invoke is given a method that is already resolved, so a wrong count cannot end as "not
    // found" as it does with InvokeStatic; it throws a native exception instead.
    const ScriptValue extra[] = {ScriptValue(1)};
    EXPECT_THROW(domain->Invoke(*count, {}, extra), base::ArgumentException);
}

TEST_F(ScriptDomainTest, ScriptError_IsLoggedWithItsScriptTraceback)
{
    ASSERT_TRUE(Load("QX.Test.Broken", R"(
        local Broken = Class("QX.Test.Broken")
        local function Inner(value)
            error("kaboom " .. value)
        end
        function Broken.Outer()
            Inner(42)
            return "unreachable"
        end
    )"));
    EXPECT_FALSE(domain->InvokeStatic("QX.Test.Broken", "Outer"));

    const auto failures = Failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].type, engine::LogType::Exception);
    // The dots of the module name become slashes and .lua is added, so a message reads like one
    // from a source file.
    EXPECT_EQ(failures[0].condition, "QX/Test/Broken.lua:4: kaboom 42");
    const std::string& trace = failures[0].stackTrace;
    // Searching backwards from position 0 can match just at the start, so this tests for a prefix.
    EXPECT_EQ(trace.rfind("stack traceback:", 0), 0u) << trace;
    EXPECT_NE(trace.find("QX/Test/Broken.lua:4: in upvalue 'Inner'"), std::string::npos) << trace;
    EXPECT_NE(trace.find("QX/Test/Broken.lua:7: in "), std::string::npos) << trace;
    // The domain stays usable.
    EXPECT_EQ(domain->InvokeStatic("QX.Test.Shape", "Count"), ScriptValue(0));
}

TEST_F(ScriptDomainTest, RestrictedEnvironment_RefusesFilesProcessesAndBinaryChunks)
{
    engine::test::ScratchDirectory scratch;
    // This path is only named here. The rows that try to make or touch a file all use it, so one
    // look at the disk after the loop covers them together.
    const std::string created = scratch.File("created");
    struct Case
    {
        const char* name;
        std::string code;
        std::string error;
    };
    // There are two kinds of refusal. Some names stay in place and raise a message of their own,
    // while others are absent, so Lua itself reports the call of a nil value. In the binary chunk
    // row the script asks for mode 'b' and the error still speaks of mode 't', so the mode a
    // script passes does not decide.
    const Case cases[] = {
        {"os.execute", "os.execute('touch " + created + "')", "'os.execute' is not available to scripts"},
        {"os.remove", "os.remove('" + created + "')", "'os.remove' is not available to scripts"},
        {"os.getenv", "os.getenv('HOME')", "'os.getenv' is not available to scripts"},
        {"io.open", "io.open('" + created + "', 'w')", "'io.open' is not available to scripts"},
        {"io.popen", "io.popen('touch " + created + "')", "'io.popen' is not available to scripts"},
        {"package.loadlib", "package.loadlib('libc.so.6', 'system')", "'package.loadlib' is not available to scripts"},
        {"require of a file", "require('created')", "module 'created' is not in the script image"},
        {"dofile", "dofile('" + created + "')", "attempt to call a nil value (global 'dofile')"},
        {"loadfile", "loadfile('" + created + "')", "attempt to call a nil value (global 'loadfile')"},
        {"binary chunk", "assert(load('\\27Lua\\84\\0', 'x', 'b'))", "attempt to load a binary chunk (mode is 't')"},
        {"debug.getinfo", "debug.getinfo(1)", "attempt to call a nil value (field 'getinfo')"},
        {"debug.sethook", "debug.sethook(print, 'l')", "attempt to call a nil value (field 'sethook')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The inner pcall turns the refusal into a returned string. A call that went through would
        // give 'ran', which contains none of the expected texts.
        std::optional<ScriptValue> error =
            Eval("local ok, e = pcall(function() " + c.code + " end) return ok and 'ran' or tostring(e)");
        ASSERT_TRUE(error);
        EXPECT_NE(error->AsString().find(c.error), std::string::npos) << error->AsString();
    }
    EXPECT_FALSE(std::filesystem::exists(created)) << "a refused call still reached the system";

    // What the scripts keep.
    EXPECT_EQ(Eval("return type(os.time()) .. type(os.clock()) .. type(string.format) .. type(coroutine.wrap)"),
              ScriptValue("numbernumberfunctionfunction"));
    EXPECT_EQ(Eval("return load('return 6 * 7')()"), ScriptValue(42));
    // The 22 characters are "here" with its line break, 5, and "stack traceback:" with its own,
    // 17.
    EXPECT_EQ(Eval("return debug.traceback('here'):sub(1, 22)"), ScriptValue("here\nstack traceback:\n"));
}

TEST_F(ScriptDomainTest, LoadChunks_ModulesRunOnceInOrder_AndAFailingChunkStopsTheLoad)
{
    // Uses stands first but needs Counter, so its require runs Counter ahead of its turn. When the
    // load then comes to Counter itself, the module has already run and runs stays at 1.
    const ScriptChunk chunks[] = {
        {"QX.Test.Uses", "local Counter = require('QX.Test.Counter') Counter.uses = Counter.uses + 1"},
        {"QX.Test.Counter", "runs = (runs or 0) + 1 return { uses = 0 }"},
    };
    ASSERT_TRUE(domain->LoadChunks(chunks));
    EXPECT_EQ(Eval("return runs"), ScriptValue(1)) << "a module required early is not run again";
    // The same table is returned again by require, so the increment made by Uses is still there.
    EXPECT_EQ(Eval("return require('QX.Test.Counter').uses"), ScriptValue(1));

    // A chunk that does not compile: nothing of the set runs.
    const ScriptChunk broken[] = {
        {"QX.Test.Marks", "marked = true"},
        {"QX.Test.Syntax", "local = 1"},
    };
    EXPECT_FALSE(domain->LoadChunks(broken));
    EXPECT_TRUE(Eval("return marked")->IsNil());
    ASSERT_FALSE(Failures().empty());
    EXPECT_NE(Failures().back().condition.find("'QX.Test.Syntax' does not compile"), std::string::npos);

    // A chunk that fails while running stops the ones after it.
    const ScriptChunk failing[] = {
        {"QX.Test.Fails", "error('early')"},
        {"QX.Test.After", "after = true"},
    };
    EXPECT_FALSE(domain->LoadChunks(failing));
    EXPECT_TRUE(Eval("return after")->IsNil());
}

TEST_F(ScriptDomainTest, Handles_AfterTheDomainCloses_ReadEmpty)
{
    ScriptObject shape = domain->Instantiate("QX.Test.Shape");
    ScriptObject function = Eval("return function() return 1 end")->AsScript();
    const ScriptCallback callback(function);
    ASSERT_TRUE(shape.IsValid());
    ASSERT_EQ(callback.Invoke<int>(), 1);

    // The handles and the callback outlive the domain on purpose. Eval and Load dereference
    // domain, so neither may be used after this line; resetting it again in TearDown does nothing.
    domain.reset();
    EXPECT_FALSE(shape.IsValid());
    EXPECT_EQ(shape.domain(), nullptr);
    EXPECT_EQ(callback.Invoke<int>(), 0) << "a callback into a closed domain gives the default";
}

} // namespace
} // namespace script::test
