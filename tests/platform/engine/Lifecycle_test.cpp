/*
 * Tests the order in which behaviours get their lifecycle callbacks, how activation spreads
 * through an object tree, and when destruction and coroutines take effect. Recorders write a line
 * such as "A.Update" to a shared journal before running an action the test attached, so an
 * action's effects show up right after the callback that caused them. A test builds objects,
 * drives frames with Step, and compares TakeJournal with the lines expected; taking the journal
 * also empties it, so a comparison covers only what happened since the previous one. The table
 * tests reset the loop and register the types again before each case.
 */
#include "EngineFixture.h"
#include "platform/engine/FrameDispatcher.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Waits.h"

#include <stdexcept>

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

class LifecycleTest : public EngineTest
{
};

// Waking is synchronous with adding the component to an active object, while Start waits for the
// next step. The second step shows that Start runs once and the frame callbacks repeat.
TEST_F(LifecycleTest, AddComponent_ActiveObject_AwakeAndOnEnableAtOnceThenStartBeforeFrameCallbacks)
{
    GameObject* go = GameObject::Create("go");
    AddRecorder(go, "A");
    EXPECT_EQ(TakeJournal(), (Lines{"A.Awake", "A.OnEnable"}));

    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, Activation_ChangesPropagateAtOnce_AwakeOnlyOnce)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    AddRecorder(child, "C");
    Recorder* disabled = AddRecorder(child, "D");
    // D is disabled before it has ever woken. On activation it therefore gets Awake but no
    // OnEnable, and the later deactivation gives it no OnDisable either.
    disabled->SetEnabled(false);
    EXPECT_TRUE(TakeJournal().empty()) << "nothing wakes on an inactive object";

    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(TakeJournal(), (Lines{"C.Awake", "C.OnEnable", "D.Awake"})) << "a disabled behaviour still wakes";

    parent->SetActive(false);
    EXPECT_EQ(TakeJournal(), (Lines{"C.OnDisable"}));
    parent->SetActive(true);
    disabled->SetEnabled(true);
    EXPECT_EQ(TakeJournal(), (Lines{"C.OnEnable", "D.OnEnable"}));
}

// Objects created, disabled or destroyed from inside callbacks.
TEST_F(LifecycleTest, ChangesInsideCallbacks_FollowTheLifecycle)
{
    // Setup runs on a fresh active object, so waking is part of the expected lines; then the given
    // number of frames is stepped.
    struct Case
    {
        const char* name;
        std::function<void(GameObject*)> setup;
        int frames;
        Lines expected;
    };
    const Case cases[] = {
        {"added during Update starts next frame, before its first frame callback",
         [](GameObject* go) {
             AddRecorder(go, "A", {{"Update", [](Recorder& a) {
                                        // The action removes itself first, because the second
                                        // frame would otherwise add another B.
                                        a.actions.erase("Update");
                                        AddRecorder(a.gameObject(), "B");
                                    }}});
         },
         2,
         {"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate",
          "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}},
        {"added during FixedUpdate starts the same frame, before Update",
         [](GameObject* go) {
             AddRecorder(go, "A", {{"FixedUpdate", [](Recorder& a) {
                                        a.actions.erase("FixedUpdate");
                                        AddRecorder(a.gameObject(), "B");
                                    }}});
         },
         1,
         {"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "B.Awake", "B.OnEnable", "B.Start", "A.Update",
          "B.Update", "A.LateUpdate", "B.LateUpdate"}},
        {"disabled by an earlier behaviour gets no Update",
         [](GameObject* go) {
             Recorder* a = AddRecorder(go, "A");
             Recorder* b = AddRecorder(go, "B");
             // Set comes after both recorders exist, since the action needs b while A has to be
             // added first to run first.
             a->Set("Update", [b](Recorder&) { b->SetEnabled(false); });
         },
         1,
         {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate",
          "A.Update", "B.OnDisable", "A.LateUpdate"}},
        {"Destroy during Update: no later frame callback, OnDisable and OnDestroy at the end of the frame",
         [](GameObject* go) {
             // The second frame must add no lines: the object is gone by the end of the first.
             AddRecorder(go, "A", {{"Update", [](Recorder& a) { Object::Destroy(a.gameObject()); }}});
         },
         2,
         {"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.OnDisable", "A.OnDestroy"}},
        {"DestroyImmediate of a later behaviour: its callbacks end at once",
         [](GameObject* go) {
             // B is added before A, so B.Update has already run when A destroys the object.
             // OnDisable and OnDestroy follow inside A.Update, and B.LateUpdate is what drops out
             // of the frame.
             GameObject* other = GameObject::Create("other");
             AddRecorder(other, "B");
             const Ref<GameObject> target(other);
             AddRecorder(go, "A", {{"Update", [target](Recorder&) { Object::DestroyImmediate(target.get()); }}});
         },
         1,
         {"B.Awake", "B.OnEnable", "A.Awake", "A.OnEnable", "B.Start", "A.Start", "B.FixedUpdate", "A.FixedUpdate",
          "B.Update", "A.Update", "B.OnDisable", "B.OnDestroy", "A.LateUpdate"}},
        {"destroyed in its Awake: never starts",
         [](GameObject* go) {
             // Destroy is deferred, so OnEnable still follows Awake. The pending destruction keeps
             // Start and the frame callbacks away, and the frame's end brings OnDisable and
             // OnDestroy.
             AddRecorder(go, "A", {{"Awake", [](Recorder& a) { Object::Destroy(&a); }}});
         },
         1,
         {"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}},
        {"disables itself in OnEnable: no Start until enabled again",
         [](GameObject* go) {
             AddRecorder(go, "A", {{"OnEnable", [](Recorder& a) {
                                        a.actions.erase("OnEnable");
                                        a.SetEnabled(false);
                                    }}});
         },
         1,
         {"A.Awake", "A.OnEnable", "A.OnDisable"}},
        {"deactivates its object in Start: no frame callback that frame",
         [](GameObject* go) {
             AddRecorder(go, "A", {{"Start", [](Recorder& a) { a.gameObject()->SetActive(false); }}});
         },
         2,
         {"A.Awake", "A.OnEnable", "A.Start", "A.OnDisable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Objects of the case before must not take part in this one. The expected lists begin with
        // Awake, so the reset may leave no lines in the journal.
        Loop::Reset();
        RegisterTypes(TypeRegistry::Main());
        GameObject* go = GameObject::Create("go");
        c.setup(go);
        Step(c.frames);
        EXPECT_EQ(TakeJournal(), c.expected);
    }
}

GameObject* CreateChild(GameObject* parent, const std::string& name)
{
    // The object is parented before the caller adds a recorder. On a still unparented object,
    // which is active, the recorder would wake at once instead of waiting for the root.
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform());
    return go;
}

// Journals the labels of the active recorders at and below the recorder's object, as its callback sees them.
void NoteVisible(Recorder& r)
{
    std::string seen = r.label + " sees";
    // The search includes the recorder's own object and goes depth first, so a root with children
    // c and d and a grandchild g under c gives "P C G D".
    for (Recorder* found : r.GetComponentsInChildren<Recorder>()) {
        seen += " " + found->label;
    }
    Journal().push_back(seen);
}

// Each case builds a tree under an inactive root "P", and then acts on it; the journal starts with the act.
TEST_F(LifecycleTest, Activation_MarksTheSubtreeFirstThenCallsParentsBeforeChildren)
{
    struct Case
    {
        const char* name;
        std::function<void(GameObject* root)> build;
        std::function<void(GameObject* root)> act;
        Lines expected;
    };
    const auto activate = [](GameObject* root) { root->SetActive(true); };
    const Case cases[] = {
        {"a parent's Awake finds its active children, not the inactive ones",
         [](GameObject* root) {
             AddRecorder(root, "P", {{"Awake", NoteVisible}});
             AddRecorder(CreateChild(root, "c"), "C");
             GameObject* sleeper = CreateChild(root, "s");
             sleeper->SetActive(false);
             AddRecorder(sleeper, "S");
         },
         activate,
         {"P.Awake", "P sees P C", "P.OnEnable", "C.Awake", "C.OnEnable"}},
        {"nested: every level is active before the first Awake, which runs from the top down",
         [](GameObject* root) {
             AddRecorder(root, "P", {{"Awake", NoteVisible}});
             GameObject* child = CreateChild(root, "c");
             // C looks around in OnEnable and sees G, which is already active in the hierarchy
             // although its Awake has not run yet.
             AddRecorder(child, "C", {{"OnEnable", NoteVisible}});
             AddRecorder(CreateChild(child, "g"), "G");
             AddRecorder(CreateChild(root, "d"), "D");
         },
         activate,
         {"P.Awake", "P sees P C G D", "P.OnEnable", "C.Awake", "C.OnEnable", "C sees C G", "G.Awake", "G.OnEnable",
          "D.Awake", "D.OnEnable"}},
        {"deactivation: the subtree is inactive before the first OnDisable, which runs from the top down",
         [](GameObject* root) {
             AddRecorder(root, "P",
                         {{"OnDisable", [](Recorder& r) {
                               GameObject* child = r.transform()->GetChild(0)->gameObject();
                               Journal().push_back(child->activeInHierarchy() ? "child active" : "child inactive");
                           }}});
             GameObject* child = CreateChild(root, "c");
             AddRecorder(child, "C");
             AddRecorder(CreateChild(child, "g"), "G");
             // The act of this case is the deactivation, so the tree has to be woken here and its
             // lines dropped.
             root->SetActive(true);
             TakeJournal();
         },
         [](GameObject* root) { root->SetActive(false); },
         {"P.OnDisable", "child inactive", "C.OnDisable", "G.OnDisable"}},
        {"an Awake that deactivates a later sibling: the sibling never wakes",
         [](GameObject* root) {
             GameObject* a = CreateChild(root, "a");
             GameObject* b = CreateChild(root, "b");
             const Ref<GameObject> later(b);
             // A is on the first sibling, so b is deactivated after it was marked active but
             // before B woke. B gets no callback, not even OnDisable, and neither does G below it.
             AddRecorder(a, "A", {{"Awake", [later](Recorder&) { later->SetActive(false); }}});
             AddRecorder(b, "B");
             AddRecorder(CreateChild(b, "g"), "G");
         },
         activate,
         {"A.Awake", "A.OnEnable"}},
        {"an Awake that deactivates an earlier sibling: it is disabled again",
         [](GameObject* root) {
             GameObject* a = CreateChild(root, "a");
             GameObject* b = CreateChild(root, "b");
             const Ref<GameObject> earlier(a);
             AddRecorder(a, "A");
             AddRecorder(b, "B", {{"Awake", [earlier](Recorder&) { earlier->SetActive(false); }}});
         },
         activate,
         {"A.Awake", "A.OnEnable", "B.Awake", "A.OnDisable", "B.OnEnable"}},
        {"an Awake that deactivates its own object: no OnEnable, nothing below wakes",
         [](GameObject* root) {
             GameObject* child = CreateChild(root, "c");
             // C2 on the same object and G below it are skipped, but the walk goes on to sibling
             // d. C gets no OnDisable because it was never enabled.
             AddRecorder(child, "C", {{"Awake", [](Recorder& r) { r.gameObject()->SetActive(false); }}});
             AddRecorder(child, "C2");
             AddRecorder(CreateChild(child, "g"), "G");
             AddRecorder(CreateChild(root, "d"), "D");
         },
         activate,
         {"C.Awake", "D.Awake", "D.OnEnable"}},
        {"an Awake that deactivates the parent: the parent is disabled, the rest never enables",
         [](GameObject* root) {
             AddRecorder(root, "P");
             GameObject* child = CreateChild(root, "c");
             const Ref<GameObject> parent(root);
             // P was enabled before C woke, so it is the one behaviour that needs an OnDisable. C
             // stops after Awake and G is never reached.
             AddRecorder(child, "C", {{"Awake", [parent](Recorder&) { parent->SetActive(false); }}});
             AddRecorder(CreateChild(child, "g"), "G");
         },
         activate,
         {"P.Awake", "P.OnEnable", "C.Awake", "P.OnDisable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loop::Reset();
        RegisterTypes(TypeRegistry::Main());
        GameObject* root = GameObject::Create("p");
        // The root is made inactive before the build, so recorders added below it stay asleep
        // until the act.
        root->SetActive(false);
        c.build(root);
        TakeJournal();
        c.act(root);
        EXPECT_EQ(TakeJournal(), c.expected);
    }
}

class Thrower : public MonoBehaviour
{
protected:
    void Update() override { throw std::runtime_error("update failed"); }
};

TEST_F(LifecycleTest, ThrowingUpdate_IsLoggedAndOthersStillRun)
{
    GameObject* go = GameObject::Create("go");
    // The thrower is added before B so that its exception comes first in the Update pass. It
    // throws in both frames, which gives two logged exceptions, and B must miss neither Update nor
    // LateUpdate.
    go->AddComponent<Thrower>();
    AddRecorder(go, "B");
    TakeJournal();
    Step(2);
    const Lines journal = TakeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.Update"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.LateUpdate"), 2);
    EXPECT_EQ(CountLogs(LogType::Exception), 2u);
}

class StartOnly : public MonoBehaviour
{
protected:
    void Start() override {}
};
class UpdateOnly : public MonoBehaviour
{
protected:
    void Update() override {}
};
// Declares no callback itself; the inherited override must still count as one.
class InheritsUpdate : public UpdateOnly
{
};

TEST_F(LifecycleTest, FrameLists_HoldOnlyBehavioursThatOverrideTheCallback)
{
    constexpr FrameCallbacks startOnly = MonoBehaviour::FrameCallbacksOf<StartOnly>();
    constexpr FrameCallbacks inherits = MonoBehaviour::FrameCallbacksOf<InheritsUpdate>();
    static_assert(!startOnly.update && !startOnly.fixedUpdate && !startOnly.lateUpdate);
    static_assert(inherits.update && !inherits.fixedUpdate && !inherits.lateUpdate);

    GameObject* go = GameObject::Create("go");
    // Six behaviours are added but only one has an Update, so the update list must hold 1 entry,
    // not 6.
    for (int i = 0; i < 5; ++i) {
        go->AddComponent<StartOnly>();
    }
    go->AddComponent<InheritsUpdate>();
    Step();
    EXPECT_EQ(FrameDispatcher::Instance().UpdateCount(), 1u);
}

TEST_F(LifecycleTest, Destroy_TreeRunsOnDisableThenOnDestroyChildrenFirst)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    GameObject* sleeper = GameObject::Create("sleeper");
    child->transform()->SetParent(parent->transform());
    // The sleeper is inactive before S is added, so S never wakes and its destruction leaves no
    // line.
    sleeper->SetActive(false);
    sleeper->transform()->SetParent(parent->transform());
    AddRecorder(parent, "P");
    AddRecorder(child, "C");
    AddRecorder(sleeper, "S");
    const Ref<GameObject> childRef(child);
    TakeJournal();

    Object::Destroy(parent);
    EXPECT_TRUE(childRef) << "Destroy waits for the end of the frame";
    Step();
    EXPECT_FALSE(childRef);
    // All OnDisable calls come before the first OnDestroy, and both passes go from child to
    // parent, unlike a deactivation, which goes from the top down.
    EXPECT_EQ(TakeJournal(), (Lines{"C.OnDisable", "P.OnDisable", "C.OnDestroy", "P.OnDestroy"}))
        << "the never-awakened behaviour gets no OnDestroy";
}

TEST_F(LifecycleTest, DelayedDestroy_WaitsForScaledTime)
{
    GameObject* go = GameObject::Create("go");
    const Ref<GameObject> ref(go);
    // Four steps of 0.02 reach 0.08 of the 0.1 seconds. Ten steps at time scale 0 add nothing, and
    // two more make 0.12, which is clearly past the delay and avoids a comparison of rounded sums
    // at exactly 0.1.
    Object::Destroy(go, 0.1f);
    Step(4, 0.02);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0.0f);
    Step(10, 0.02);
    EXPECT_TRUE(ref) << "frozen time does not bring it closer";
    Time::SetTimeScale(1.0f);
    Step(2, 0.02);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ApplicationEvents_ReachEnabledBehavioursAndQuitEndsTheLoop)
{
    GameObject* go = GameObject::Create("go");
    AddRecorder(go, "A");
    AddRecorder(go, "Off")->SetEnabled(false);
    bool quitting = false;
    Application::quitting().Subscribe([&quitting] { quitting = true; });
    Step();
    TakeJournal();

    Application::SetPaused(true);
    Application::SetFocused(false);
    EXPECT_EQ(TakeJournal(), (Lines{"A.Pause(true)", "A.Focus(false)"}));

    Application::Quit();
    // The step after Quit reports the end of the loop by returning false. By then the quitting
    // event has fired, and OnApplicationQuit is the last line in the journal.
    EXPECT_FALSE(Loop::Step(0.02));
    EXPECT_TRUE(quitting);
    const Lines journal = TakeJournal();
    EXPECT_EQ(journal.back(), "A.OnApplicationQuit");
    EXPECT_FALSE(Loop::Step(0.02)) << "an ended loop stays ended";
}

TEST_F(LifecycleTest, Routines_StopOnDeactivateAndDestroyButNotOnDisable)
{
    GameObject* go = GameObject::Create("go");
    auto* owner = go->AddComponent<StartOnly>();
    int ticks = 0;
    owner->StartCoroutine([&ticks]() -> tasks::Task<void> {
        for (;;) {
            ++ticks;
            co_await tasks::NextFrame();
        }
    });
    Step(2);
    // Whether the first tick comes at the start or in the first step is left open, so later checks
    // count from this value.
    const int afterTwo = ticks;
    EXPECT_GE(afterTwo, 2);

    owner->SetEnabled(false);
    Step(2);
    EXPECT_EQ(ticks, afterTwo + 2) << "disabling the behaviour keeps its routines";

    go->SetActive(false);
    EXPECT_EQ(owner->RunningCoroutineCount(), 0u);
    Step(2);
    EXPECT_EQ(ticks, afterTwo + 2);

    owner->StartCoroutine([]() -> tasks::Task<void> { co_return; });
    EXPECT_EQ(CountLogs(LogType::Error), 1u) << "no routine starts on an inactive object";

    go->SetActive(true);
    owner->StartCoroutine([&ticks]() -> tasks::Task<void> {
        for (;;) {
            ++ticks;
            co_await tasks::NextFrame();
        }
    });
    // Taken after the start, which may already have ticked; from here the destroyed owner must add
    // nothing.
    const int beforeDestroy = ticks;
    Object::DestroyImmediate(go);
    Step(2);
    EXPECT_EQ(ticks, beforeDestroy);
}

} // namespace
} // namespace engine::testing
