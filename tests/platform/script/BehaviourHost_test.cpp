/*
 * Attaches script objects to engine game objects and checks that engine callbacks reach the script
 * and that the link is undone on destruction. The script notes each callback in a log, and the
 * tests read it after driving the engine through steps, activation, parenting or destruction.
 * Before a script class can be hosted, the domain needs the engine types, the adaptor and the
 * loaded source, which SetUp provides. Refusals and script errors show up as logged failures, not
 * as exceptions.
 */
#include "platform/script/BehaviourHost.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/script/BindEngineTypes.h"
#include "tests/platform/script/HostedMover.h"
#include "tests/platform/script/ScriptFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace script::test {
namespace {

class BehaviourHostTest : public ScriptTest
{
protected:
    // The base SetUp comes first because the lines after it use the domain. The adaptor has to be
    // registered before the first Instantiate, which otherwise fails for the mover class.
    void SetUp() override
    {
        ScriptTest::SetUp();
        BindEngineTypes(*domain);
        domain->RegisterCrossBindingAdaptor(BehaviourHost::Adaptor());
        ASSERT_TRUE(Load(kHostedMoverName, kHostedMoverSource));
    }

    // Reading the log also empties it, so each call returns only what happened since the one
    // before.
    std::string Calls() { return domain->InvokeStatic("QX.Test.Calls", "Take")->AsString(); }
};

TEST_F(BehaviourHostTest, HostedScript_GetsTheEngineCallbacksInOrder)
{
    engine::GameObject* go = engine::GameObject::Create("Mover");
    ScriptObject mover = domain->Instantiate("QX.Test.Mover");
    BehaviourHost* host = BehaviourHost::Attach(*go, mover);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(domain->HostOf(mover), host);
    // Awake and OnEnable run inside Attach when the object is active, before any frame has been
    // stepped.
    EXPECT_EQ(Calls(), "m.Awake:Mover m.OnEnable");
    ExpectFramesPauseAndToggleForwarded(*go, [this] { return Calls(); });

    engine::Object::Destroy(go);
    // Destroy only marks the object; the step carries it out, and the domain then forgets the
    // host.
    engine::Loop::Step(0.02);
    EXPECT_EQ(Calls(), "m.OnDisable m.OnDestroy") << "an object due for destruction gets no more frames";
    EXPECT_EQ(domain->HostOf(mover), nullptr);
}

TEST_F(BehaviourHostTest, NewParent_IsForwarded)
{
    engine::GameObject* go = engine::GameObject::Create("Mover");
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    ASSERT_NE(BehaviourHost::Attach(*go, domain->Instantiate("QX.Test.Mover")), nullptr);
    // Throws away the waking calls so that the next read holds the parent change alone.
    Calls();
    go->transform()->SetParent(parent->transform());
    EXPECT_EQ(Calls(), "m.Parent");
}

TEST_F(BehaviourHostTest, InactiveObject_WakesTheScriptWhenActivated)
{
    engine::GameObject* go = engine::GameObject::Create("Sleeper");
    // Attaching to an inactive object still succeeds, but Awake waits until the object is first
    // activated.
    go->SetActive(false);
    ASSERT_NE(BehaviourHost::Attach(*go, domain->Instantiate("QX.Test.Mover")), nullptr);
    EXPECT_EQ(Calls(), "");
    go->SetActive(true);
    EXPECT_EQ(Calls(), "m.Awake:Sleeper m.OnEnable");
}

TEST_F(BehaviourHostTest, FailingCallback_IsLoggedAndLaterFramesGoOn)
{
    engine::GameObject* go = engine::GameObject::Create("Mover");
    ASSERT_NE(BehaviourHost::Attach(*go, domain->Instantiate("QX.Test.Mover")), nullptr);
    Eval("failing = true");
    engine::Loop::Step(0.02);
    engine::Loop::Step(0.02);
    // Start runs once, before the first Update. Update is noted before it fails, and it fails on
    // both frames, hence two failures and a callback that stays in use.
    EXPECT_EQ(Calls(), "m.Awake:Mover m.OnEnable m.Start m.Update m.Update");
    const auto failures = Failures();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].condition.find("update failed"), std::string::npos);
}

TEST_F(BehaviourHostTest, DestroyedHost_ReleasesTheScriptInstance)
{
    engine::GameObject* go = engine::GameObject::Create("Mover");
    // The instance is passed straight in and kept in no local variable, so that the test itself
    // does not hold it alive.
    BehaviourHost* host = BehaviourHost::Attach(*go, domain->Instantiate("QX.Test.Mover"));
    ASSERT_NE(host, nullptr);
    // The table holds its values weakly, so storing the instance in it does not stop the collector
    // from freeing it.
    const ScriptObject watch = Eval("watch = setmetatable({}, { __mode = 'v' }) return watch")->AsScript();
    const ScriptObject keep = Eval("return function(instance) watch[1] = instance end")->AsScript();
    // The instance is handed over as an argument, leaving no script global that would keep it.
    ScriptCallback(keep).Invoke<void>(host->instance());

    engine::Object::DestroyImmediate(go);
    // Lua frees an object with a finalizer only in the cycle after the one that finalizes it, so
    // two full collections are run.
    Eval("collectgarbage() collectgarbage()");
    EXPECT_TRUE(domain->GetField(watch, "1").IsNil());
    EXPECT_TRUE(Eval("return watch[1]")->IsNil()) << "the destroyed host still holds its script instance";
}

TEST_F(BehaviourHostTest, Hosting_NeedsAMonoBehaviourClassAndItsAdaptor)
{
    engine::GameObject* go = engine::GameObject::Create("Plain");
    ASSERT_TRUE(Load("QX.Test.Plain", "Class('QX.Test.Plain')"));
    EXPECT_EQ(BehaviourHost::Attach(*go, domain->Instantiate("QX.Test.Plain")), nullptr);
    ScriptObject mover = domain->Instantiate("QX.Test.Mover");
    ASSERT_NE(BehaviourHost::Attach(*go, mover), nullptr);
    EXPECT_EQ(BehaviourHost::Attach(*go, mover), nullptr) << "an instance has one host";
    // One failure comes from the class that is no MonoBehaviour and one from the second attempt to
    // host the same mover.
    EXPECT_EQ(Failures().size(), 2u);

    // A domain without the adaptor cannot make instances of such classes at all.
    Restart();
    // The restarted domain gets the engine types but not the adaptor. Loading the class still
    // works, and the failure appears only at Instantiate, which returns an empty object.
    BindEngineTypes(*domain);
    ASSERT_TRUE(Load(kHostedMoverName, kHostedMoverSource));
    EXPECT_FALSE(domain->Instantiate("QX.Test.Mover"));
    ASSERT_EQ(Failures().size(), 1u);
    EXPECT_NE(Failures()[0].condition.find("no cross-binding adaptor is registered for 'engine.MonoBehaviour'"),
              std::string::npos);
}

} // namespace
} // namespace script::test
