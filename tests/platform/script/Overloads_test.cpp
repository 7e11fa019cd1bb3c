/*
 * Exercises script names that are bound to several native signatures at once. SetUp binds a small
 * component whose overloads record or return a short text, then hands one instance to Lua as the
 * global dial. The test runs Lua snippets against that binding and compares the text each call
 * leaves behind, so both the choice of form and the error for a refused call are visible.
 */
#include "platform/script/Overloads.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/script/BindEngineTypes.h"
#include "tests/platform/script/ScriptFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace script::test {
namespace {

class Dial : public engine::MonoBehaviour
{
public:
    std::string last;

    void Set(float level) { last = "level " + std::to_string(static_cast<int>(level)); }
    void Set(bool on) { last = on ? "on" : "off"; }
    void Set(float level, bool on)
    {
        Set(level);
        last += on ? " and on" : " and off";
    }

    static std::string Name(int32_t id) { return "id " + std::to_string(id); }
    static std::string Name(engine::GameObject* go) { return go != nullptr ? "object " + go->name() : "nothing"; }
};

class OverloadsTest : public ScriptTest
{
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        BindEngineTypes(*domain);
        using detail::MemberKind;
        // The casts pick one function out of each C++ overload set, whose bare name would be
        // ambiguous here. The two-argument form is a lambda instead, turned into a function
        // pointer by the unary plus, with the object as its first parameter.
        domain->Bind<Dial>("test.Dial")
            .Base<engine::MonoBehaviour>()
            .Raw("Set", MemberKind::Method,
                 MethodOverloads<Dial>(
                     "Set", static_cast<void (Dial::*)(float)>(&Dial::Set),
                     static_cast<void (Dial::*)(bool)>(&Dial::Set),
                     +[](Dial& dial, float level, bool on) { dial.Set(level, on); }))
            .Raw("Name", MemberKind::StaticMethod,
                 StaticOverloads("Name", static_cast<std::string (*)(int32_t)>(&Dial::Name),
                                 static_cast<std::string (*)(engine::GameObject*)>(&Dial::Name)));
        go = engine::GameObject::Create("Knob");
        dial = go->AddComponent<Dial>();
        const ScriptObject set = Eval("return function(dial) _G.dial = dial end")->AsScript();
        ScriptCallback(set).Invoke<void>(dial);
    }

    engine::GameObject* go = nullptr;
    Dial* dial = nullptr;
};

TEST_F(OverloadsTest, TheFirstFormOfTheArgumentCountThatConverts_IsCalled)
{
    struct Case
    {
        const char* code;
        const char* result;
    };
    // With one argument both forms of Name are candidates, so nil fails as an int32 and goes on to
    // the pointer form. When both refuse, as for 'x', the first form's conversion error is
    // reported. A count that no form has gives the general message.
    const Case cases[] = {
        {"return test.Dial.Name(1)", "id 1"},
        {"return test.Dial.Name(dial.gameObject)", "object Knob"},
        {"return test.Dial.Name(nil)", "nothing"},
        {"local ok, e = pcall(test.Dial.Name, 'x') return tostring(e)",
         "bad argument #1 to '?' (int32 expected, got string)"},
        {"local ok, e = pcall(test.Dial.Name) return tostring(e)", "No form of Name takes these arguments."},
        {"local ok, e = pcall(dial.Set, dial, 1, 2, 3) return tostring(e)", "No form of Set takes these arguments."},
        {"local ok, e = pcall(dial.Set, go, true) return tostring(e)", "test.Dial expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::optional<ScriptValue> result = Eval(c.code);
        ASSERT_TRUE(result);
        EXPECT_NE(result->AsString().find(c.result), std::string::npos) << result->AsString();
    }

    // The float form is listed first but refuses a boolean, so Set(false) reaches the bool form.
    const std::pair<const char*, const char*> sets[] = {
        {"dial:Set(7)", "level 7"}, {"dial:Set(false)", "off"}, {"dial:Set(2, true)", "level 2 and on"}};
    for (const auto& [code, last] : sets) {
        SCOPED_TRACE(code);
        Eval(code);
        EXPECT_EQ(dial->last, last);
    }
}

} // namespace
} // namespace script::test
