/*
 * Puts script instances on game objects through the adaptor, steps the engine, and compares the
 * calls noted by the scripts with the exact order expected. A test usually goes from Host or AddTo
 * to an adaptor, then through activation changes and frames to Calls, which reads the list out of
 * the script domain. The cases differ in what the class derives from, whether it has an Awake, and
 * whether object and adaptor are active when the instance arrives, as these decide which callbacks
 * are forwarded.
 */
#include "vantel/hotupdate/BehaviourAdapter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/script/BindEngineTypes.h"
#include "tests/platform/script/HostedMover.h"
#include "tests/platform/script/ScriptFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace QX::Vantel::ILRSolution {
namespace {

using script::ScriptObject;

// Besides the shared component class QX.Test.Mover: a script behaviour and a component class without
// Awake, noting their calls in the same list.
constexpr char kClasses[] = R"(
    local Behaviour = Class("QX.Vantel.HotUpdate.Behaviour", nil, { fields = { { "tag", "string", default = "b" } } })
    function Behaviour:Awake() Note(self, "Awake") end
    function Behaviour:OnEnable() Note(self, "OnEnable") end
    function Behaviour:Start() Note(self, "Start") end
    function Behaviour:Update() Note(self, "Update") end

    local Sleepy = Class("QX.Test.Sleepy", "engine.MonoBehaviour", { fields = { { "tag", "string", default = "s" } } })
    function Sleepy:OnEnable() Note(self, "OnEnable") end
    function Sleepy:Update() Note(self, "Update") end
)";

class BehaviourAdapterTest : public script::test::ScriptTest
{
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        script::BindEngineTypes(*domain);
        // Sleepy names engine.MonoBehaviour as its base, so the engine types and the adaptor are
        // in the domain before the classes load.
        domain->RegisterCrossBindingAdaptor(std::make_shared<BehaviourAdapter>());
        ASSERT_TRUE(Load(script::test::kHostedMoverName, script::test::kHostedMoverSource));
        ASSERT_TRUE(Load("QX.Test.Classes", kClasses));
    }

    // Reading also empties the list: the component test reads it before and after Destroy and
    // expects just the later calls the second time. A test must therefore expect everything since
    // the last read in one string.
    std::string Calls() { return domain->InvokeStatic("QX.Test.Calls", "Take")->AsString(); }

    // Awake is called by hand because the engine's own wake-up comes while the adaptor is being
    // added, before it has its instance. A refused instance gives null, which is passed on for the
    // test to check.
    BehaviourAdapter::Adaptor* Host(engine::GameObject& go, const char* typeName, bool enabled = true)
    {
        BehaviourAdapter::Adaptor* adaptor =
            BehaviourAdapter::Adaptor::AddTo(go, domain->Instantiate(typeName), enabled);
        if (adaptor != nullptr) {
            adaptor->Awake();
        }
        return adaptor;
    }
};

TEST_F(BehaviourAdapterTest, ComponentClass_GetsTheEngineCallbacks_AfterItsWakeUp)
{
    engine::GameObject* go = engine::GameObject::Create("Mover");
    BehaviourAdapter::Adaptor* adaptor = Host(*go, "QX.Test.Mover");
    ASSERT_NE(adaptor, nullptr);
    EXPECT_TRUE(adaptor->isEngineComponent);
    EXPECT_FALSE(adaptor->isScriptBehaviour);
    EXPECT_TRUE(adaptor->awaked());
    EXPECT_EQ(domain->HostOf(adaptor->ILInstance()), adaptor) << "the adaptor is the instance's counterpart";
    EXPECT_EQ(Calls(), "m.Awake:Mover m.OnEnable");
    script::test::ExpectFramesPauseAndToggleForwarded(*go, [this] { return Calls(); });
    EXPECT_EQ(adaptor->ToString(), "Mover m");

    engine::Object::Destroy(go);
    // The calls are read after a whole frame, so the result does not depend on whether Destroy
    // acts at once or when the frame ends.
    engine::Loop::Step(0.02);
    EXPECT_EQ(Calls(), "m.OnDisable m.OnDestroy");
}

TEST_F(BehaviourAdapterTest, ClassWithoutAwake_IsNeverWoken_SoItsEnableIsNeverForwarded)
{
    engine::GameObject* go = engine::GameObject::Create("Sleepy");
    BehaviourAdapter::Adaptor* adaptor = Host(*go, "QX.Test.Sleepy");
    ASSERT_NE(adaptor, nullptr);
    // Switching the object off and on makes the engine enable the adaptor again. That enable is
    // dropped because awaked stays false, while Update passes without such a check.
    go->SetActive(false);
    go->SetActive(true);
    engine::Loop::Step(0.02);
    EXPECT_FALSE(adaptor->awaked());
    EXPECT_EQ(Calls(), "s.Update") << "only the enable forward waits for the wake-up";
    EXPECT_EQ(adaptor->ToString(), "QX.Test.Sleepy") << "no ToString of its own: the type's full name";
}

TEST_F(BehaviourAdapterTest, ScriptBehaviour_GetsOnlyItsWakeUp)
{
    engine::GameObject* go = engine::GameObject::Create("Plain");
    BehaviourAdapter::Adaptor* adaptor = Host(*go, "QX.Vantel.HotUpdate.Behaviour");
    ASSERT_NE(adaptor, nullptr);
    EXPECT_TRUE(adaptor->isScriptBehaviour);
    EXPECT_FALSE(adaptor->isEngineComponent);
    EXPECT_EQ(domain->HostOf(adaptor->ILInstance()), nullptr) << "a script behaviour is its own counterpart";
    // The class also defines OnEnable, Start and Update, so these two frames and the toggle would
    // show up in the list if they were forwarded.
    engine::Loop::Step(0.02);
    go->SetActive(false);
    go->SetActive(true);
    engine::Loop::Step(0.02);
    EXPECT_EQ(Calls(), "b.Awake");
}

TEST_F(BehaviourAdapterTest, InactiveObject_WakesTheScriptOnceActive_CheckingEvery20Milliseconds)
{
    engine::GameObject* go = engine::GameObject::Create("Later");
    go->SetActive(false);
    BehaviourAdapter::Adaptor* adaptor = Host(*go, "QX.Test.Mover");
    ASSERT_NE(adaptor, nullptr);
    EXPECT_TRUE(adaptor->isAwaking());
    // Five frames of 0.01 span 50 milliseconds, more than two checks of 20, so an empty list shows
    // that the wait goes on while the object is inactive.
    for (int i = 0; i < 5; ++i) {
        engine::Loop::Step(0.01);
    }
    EXPECT_EQ(Calls(), "");

    go->SetActive(true); // the engine's own wake-up stops: one is waiting already
    EXPECT_EQ(Calls(), "");
    // Three frames of 0.01 reach the next check wherever in its 20 milliseconds the wait stands.
    // Each frame gives one Update, and Awake with its OnEnable falls between the first and the
    // second.
    engine::Loop::Step(0.01);
    engine::Loop::Step(0.01);
    engine::Loop::Step(0.01);
    EXPECT_TRUE(adaptor->awaked());
    EXPECT_FALSE(adaptor->isAwaking());
    // The engine's own Start and Update do not wait for the wake-up's next check.
    EXPECT_EQ(Calls(), "m.Start m.Update m.Awake:Later m.OnEnable m.Update m.Update");
}

TEST_F(BehaviourAdapterTest, AdaptorDestroyedWhileWaiting_NeverWakesTheScript)
{
    engine::GameObject* go = engine::GameObject::Create("Gone");
    go->SetActive(false);
    ASSERT_NE(Host(*go, "QX.Test.Mover"), nullptr);
    engine::Object::Destroy(go);
    // These 0.1 seconds cover five checks of 20 milliseconds, so a wait that outlived its adaptor
    // would have had time to leave a call or a failure.
    for (int i = 0; i < 5; ++i) {
        engine::Loop::Step(0.02);
    }
    EXPECT_EQ(Calls(), "");
    EXPECT_TRUE(Failures().empty());
}

TEST_F(BehaviourAdapterTest, DisabledAdaptor_WakesWhenEnabledAndAwoken)
{
    engine::GameObject* go = engine::GameObject::Create("Bound");
    // AddTo is used directly because Host would call Awake at once, and here the wake-up has to
    // come after the adaptor is enabled.
    BehaviourAdapter::Adaptor* adaptor =
        BehaviourAdapter::Adaptor::AddTo(*go, domain->Instantiate("QX.Test.Mover"), false);
    ASSERT_NE(adaptor, nullptr);
    engine::Loop::Step(0.02);
    EXPECT_EQ(Calls(), "") << "a disabled adaptor gets no callbacks, and the engine's wake-up found no instance";

    adaptor->SetEnabled(true);
    adaptor->Awake();
    engine::Loop::Step(0.02);
    EXPECT_EQ(Calls(), "m.Awake:Bound m.OnEnable m.Start m.Update");
}

TEST_F(BehaviourAdapterTest, NonScriptValue_IsRefused)
{
    engine::GameObject* go = engine::GameObject::Create("None");
    // An empty ScriptObject holds no instance. The refusal is reported once and leaves no adaptor
    // on the object, so a null result needs no clean-up.
    EXPECT_EQ(BehaviourAdapter::Adaptor::AddTo(*go, ScriptObject(), true), nullptr);
    EXPECT_EQ(go->GetComponent<BehaviourAdapter::Adaptor>(), nullptr);
    EXPECT_EQ(Failures().size(), 1u);
}

} // namespace
} // namespace QX::Vantel::ILRSolution
