/*
 * Checks how MonoSingleton finds, creates and gives up its instance. Instance() takes an active
 * component from the scene or else creates a persistent object; once a component is destroyed or
 * the application quits, it returns null until Restart. A derived class that replaces the
 * destroyed hook without calling the base's escapes that rule. This state is static per type and
 * outlives a test, so the fixture restarts the three types first.
 */
#include "vantel/core/MonoSingleton.h"

#include "CoreFixture.h"
#include "platform/engine/Object.h"

namespace QX::Vantel::testing {
namespace {

// Registered under a full name, as the game's panels are.
class PanelObj : public Utils::MonoSingleton<PanelObj>
{
public:
    using MonoSingleton::SetInstance;

    PanelObj* seenInAwake = nullptr;

protected:
    // Reads the instance while it is still being created. The creation test compares the result
    // with a later Instance(), so this nested read must neither give null nor lead to a second
    // object.
    void Awake() override { seenInAwake = Instance(); }
};

// Not registered: named after its C++ name.
class PlainObj : public Utils::MonoSingleton<PlainObj>
{
};

// Has a destroyed hook of its own that does not call the base's.
class KeepsAliveObj : public Utils::MonoSingleton<KeepsAliveObj>
{
protected:
    void OnDestroy() override {}
};

class MonoSingletonTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        engine::TypeRegistry& registry = engine::TypeRegistry::Main();
        // The main registry outlives a test, so the type is registered only when an earlier test
        // has not done so.
        if (registry.Find<PanelObj>() == nullptr) {
            registry.Type<PanelObj>("Tests.Core.PanelObj", engine::TypeGroup::Game).Base<engine::MonoBehaviour>();
        }
        PanelObj::Restart();
        PlainObj::Restart();
        KeepsAliveObj::Restart();
    }

    // Passes true to count inactive objects as well, so that a hidden object created by mistake
    // would also show up.
    static std::size_t CountObjects() { return engine::Object::FindObjectsOfType<engine::GameObject>(true).size(); }
};

TEST_F(MonoSingletonTest, Instance_NoneInTheScene_CreatesOnePersistentObjectNamedAfterTheFullType)
{
    struct Case
    {
        const char* what;
        std::function<engine::MonoBehaviour*()> instance;
        const char* objectName;
    };
    const Case cases[] = {
        {"registered", [] { return PanelObj::Instance(); }, "Tests.Core.PanelObj (Singleton)"},
        {"unregistered", [] { return PlainObj::Instance(); },
         "QX.Vantel.testing.(anonymous namespace).PlainObj (Singleton)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the first call, so that the two Instance() calls below must together add
        // exactly one object.
        const std::size_t before = CountObjects();
        engine::MonoBehaviour* first = c.instance();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->gameObject()->name(), c.objectName);
        EXPECT_EQ(first->gameObject()->scene().name(), "DontDestroyOnLoad");
        EXPECT_EQ(c.instance(), first);
        EXPECT_EQ(CountObjects(), before + 1);
    }
    EXPECT_EQ(PanelObj::Instance()->seenInAwake, PanelObj::Instance()) << "a read from Awake gives the new one";
}

TEST_F(MonoSingletonTest, Instance_ActiveOneInTheScene_IsFoundAndNotMadePersistent_InactiveOneIsNot)
{
    // The inactive panel is created first, so a search that did not skip it could return it
    // instead of the placed one.
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<PanelObj>();
    engine::GameObject* shown = engine::GameObject::Create("Shown");
    PanelObj* placed = shown->AddComponent<PanelObj>();
    const std::size_t before = CountObjects();

    EXPECT_EQ(PanelObj::Instance(), placed);
    EXPECT_EQ(CountObjects(), before);
    EXPECT_NE(placed->gameObject()->scene().name(), "DontDestroyOnLoad");
}

TEST_F(MonoSingletonTest, Instance_AfterAnyDestroyedOrQuit_GivesNothingUntilRestart)
{
    struct Case
    {
        const char* what;
        std::function<void(PanelObj&, PanelObj&)> end;
    };
    // In the first case the destroyed component is not the current instance, yet Instance() must
    // still stop answering.
    const Case cases[] = {
        {"the other of two destroyed", [](PanelObj&, PanelObj& other) { engine::Object::DestroyImmediate(&other); }},
        {"the instance destroyed", [](PanelObj& first, PanelObj&) { engine::Object::DestroyImmediate(&first); }},
        {"application quit",
         [](PanelObj&, PanelObj&) {
             engine::Application::Quit();
             engine::Loop::Step(0.02);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelObj::Restart();
        PanelObj* first = engine::GameObject::Create("First")->AddComponent<PanelObj>();
        PanelObj* other = engine::GameObject::Create("Other")->AddComponent<PanelObj>();
        // Besides checking which of the two is chosen, this read makes first the current instance
        // before the case ends it.
        ASSERT_EQ(PanelObj::Instance(), first);
        c.end(*first, *other);
        const std::size_t before = CountObjects();
        EXPECT_EQ(PanelObj::Instance(), nullptr);
        EXPECT_EQ(CountObjects(), before) << "nothing is created";
        PanelObj::Restart();
        EXPECT_NE(PanelObj::Instance(), nullptr);
        // One case quits the application and each pass leaves a panel behind, so the engine is
        // restarted before the next.
        RestartEngine();
    }
}

TEST_F(MonoSingletonTest, Instance_DerivedDestroyedHookReplacesTheBase_StaysAvailable)
{
    KeepsAliveObj* first = KeepsAliveObj::Instance();
    // The base's destroyed hook does not run here, so nothing marks the singleton as gone and the
    // next read may create a replacement without Restart.
    engine::Object::DestroyImmediate(first->gameObject());
    KeepsAliveObj* second = KeepsAliveObj::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
}

TEST_F(MonoSingletonTest, SetInstance_IgnoresADifferentOneWhileOneLives_AcceptsClearing)
{
    PanelObj* first = engine::GameObject::Create("First")->AddComponent<PanelObj>();
    PanelObj* other = engine::GameObject::Create("Other")->AddComponent<PanelObj>();
    PanelObj::SetInstance(first);
    PanelObj::SetInstance(other);
    EXPECT_EQ(PanelObj::Instance(), first);
    // Clearing lets the setter accept other although first is still alive in the scene. A search
    // would give first, as it does for the same two objects in the destroy test, so getting other
    // shows that the setter took effect.
    PanelObj::SetInstance(nullptr);
    PanelObj::SetInstance(other);
    EXPECT_EQ(PanelObj::Instance(), other);
}

} // namespace
} // namespace QX::Vantel::testing
