#pragma once
// A script domain with the component adaptor and the method redirections registered, and a small script
// whose component classes note what is called on them in a log that Notes() reads and clears:
//   QX.Test.Mover (engine.MonoBehaviour): fields tag (default "m"), target, buddy; Awake, Ping, Hit(v), Tick
//   QX.Test.Runner derives from Mover; QX.Test.Other is an unrelated component class;
//   QX.Vantel.HotUpdate.Behaviour is the script base of script behaviours, QX.Test.Plain derives from it.

#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Transform.h"
#include "platform/script/ScriptCallback.h"
#include "tests/platform/script/ScriptFixture.h"
#include "vantel/core/Logger.h"
#include "vantel/hotupdate/BehaviourAdapter.h"
#include "vantel/hotupdate/RegisterCLRMethodRedirectionHelper.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace QX::Vantel::ILRSolution::testing {

inline constexpr char kTestScript[] = R"(
    local notes = {}
    local function note(text) notes[#notes + 1] = text end

    local Mover = Class("QX.Test.Mover", "engine.MonoBehaviour", { fields = {
        { "tag", "string", default = "m" }, { "target", "engine.GameObject" }, { "buddy", "QX.Test.Mover" } } })
    function Mover:Awake() note(self.tag .. ".Awake:" .. self.gameObject.name) end
    function Mover:Ping() note(self.tag .. ".Ping:" .. self.gameObject.name) end
    function Mover:Hit(value) note(self.tag .. ".Hit:" .. tostring(value) .. ":" .. self.gameObject.name) end
    function Mover:Tick() note(self.tag .. ".Tick") end
    function Mover:Tock() note(self.tag .. ".Tock") end

    Class("QX.Test.Runner", "QX.Test.Mover")
    Class("QX.Test.Other", "engine.MonoBehaviour")
    Class("QX.Vantel.HotUpdate.Behaviour")
    local Plain = Class("QX.Vantel.HotUpdate.Plain", "QX.Vantel.HotUpdate.Behaviour")
    function Plain:Ping() note("plain.Ping") end

    local Notes = Class("QX.Test.Notes")
    function Notes.Read() local text = table.concat(notes, " ") notes = {} return text end
    return Mover
)";

class RedirectionTest : public script::test::ScriptTest
{
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        Prepare();
    }

    // A fresh domain with the registrations and the script, for the next case of a table.
    void Reload()
    {
        Restart();
        Prepare();
    }

    // Runs body as the body of a Lua function of (a, b, c) called with args; gives its first result (nil
    // when it raised, which is then logged).
    template <class... A> script::ScriptValue Run(const std::string& body, const A&... args)
    {
        std::optional<script::ScriptValue> function = Eval("return function(a, b, c) " + body + " end");
        if (!function || function->kind() != script::ValueKind::Script) {
            return {};
        }
        return script::ScriptCallback(function->AsScript()).Invoke<script::ScriptValue>(script::ScriptValue(args)...);
    }

    // The error text a Lua snippet raises; empty when it does not raise.
    template <class... A> std::string ErrorOf(const std::string& body, const A&... args)
    {
        return Run("local ok, e = pcall(function() " + body + " end) return ok and '' or tostring(e)", args...)
            .AsString();
    }

    // What the script classes noted since the last call, space-separated.
    std::string Notes() { return domain->InvokeStatic("QX.Test.Notes", "Read")->AsString(); }

    // A new instance of the script class hosted on go by an adaptor (woken), as the add redirection does.
    script::ScriptObject Host(engine::GameObject& go, const std::string& typeName, const std::string& tag = "m")
    {
        script::ScriptObject instance = domain->Instantiate(typeName);
        domain->SetField(instance, "tag", script::ScriptValue(tag));
        BehaviourAdapter::Adaptor* adaptor = BehaviourAdapter::Adaptor::AddTo(go, instance, true);
        EXPECT_NE(adaptor, nullptr);
        adaptor->Awake();
        return instance;
    }

private:
    void Prepare()
    {
        domain->RegisterCrossBindingAdaptor(std::make_shared<BehaviourAdapter>());
        RegisterCLRMethodRedirectionHelper::HelperRegister(*domain);
        ASSERT_TRUE(Load("QX.Test.Mover", kTestScript));
    }
};

} // namespace QX::Vantel::ILRSolution::testing
