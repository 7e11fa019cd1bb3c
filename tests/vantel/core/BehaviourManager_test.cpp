/*
 * Runs the behaviour dispatcher through engine frames and compares the exact order of the hook
 * calls. Probes join the dispatcher when they become enabled and append to one shared journal;
 * `Frame` empties that journal, steps the loop once and returns what was added. The journal and
 * the list of probes are function statics that outlive a test, so the fixture empties them, and
 * resets the shared dispatcher, before each test. The cases cover priority order, membership,
 * changes made in the middle of a pass, a throwing hook and disposal.
 */
#include "vantel/core/BehaviourManager.h"

#include "CoreFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "vantel/core/ApplicationManager.h"
#include "vantel/core/BehaviourExtend.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QX::Vantel::testing {
namespace {

std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// Notes "<label>.<pass>" for each hook and runs an optional action after an update.
class Probe : public BehaviourExtend
{
public:
    std::string label;
    std::function<void()> onUpdate;

protected:
    void OnUpdate() override
    {
        Calls().push_back(label + ".Update");
        if (onUpdate) {
            // Taken out of the member before it runs, because the action can make the dispatcher
            // call this same hook again within the pass. An action that adds a probe is meant to
            // add just one.
            auto action = std::move(onUpdate); // once
            action();
        }
    }
    void OnFixedUpdate() override { Calls().push_back(label + ".Fixed"); }
    void OnLateUpdate() override { Calls().push_back(label + ".Late"); }
};

class BehaviourManagerTest : public CoreTest
{
protected:
    // Weak handles to the probes of the running test. They are checked before use, since a test
    // may already have destroyed the object behind one.
    static std::vector<engine::Ref<Probe>>& Made()
    {
        static std::vector<engine::Ref<Probe>> made;
        return made;
    }

    void SetUp() override
    {
        CoreTest::SetUp();
        engine::SceneManager::AddBuiltInScene("Launch", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Launch");
        // The host re-raises the frame callbacks the dispatcher follows.
        engine::GameObject::Create("Application Manager")->AddComponent<ApplicationManager>();
        // Starts from an empty shared dispatcher, so a probe of an earlier test can't show up in
        // this test's frames.
        BehaviourManager::Reset();
        Calls().clear();
        Made().clear();
    }

    void TearDown() override
    {
        BehaviourManager::Reset();
        CoreTest::TearDown();
    }

    static Probe* Make(const std::string& label, int32_t priority)
    {
        engine::GameObject* go = engine::GameObject::Create(label);
        // The object stays inactive while the component is added and filled in. Activating it is
        // what enables the probe and enters it in the dispatcher, so label and priority must be
        // set by then or it would be sorted under the wrong priority.
        go->SetActive(false);
        auto* probe = go->AddComponent<Probe>();
        probe->label = label;
        probe->priority = priority;
        go->SetActive(true);
        Made().emplace_back(probe);
        return probe;
    }

    // One frame with one fixed step; the calls it made.
    static std::vector<std::string> Frame()
    {
        Calls().clear();
        engine::Loop::Step(0.02);
        return Calls();
    }
};

// Probes are made in the order 5, 1, 3, so a dispatcher that kept creation order would fail. The
// whole fixed pass comes before the update pass, and that before the late pass.
TEST_F(BehaviourManagerTest, Passes_CallInAscendingPriority_EachFromTheHostEventOfItsName)
{
    Make("five", 5);
    Make("one", 1);
    Make("three", 3);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"one.Fixed", "three.Fixed", "five.Fixed", "one.Update", "three.Update",
                                                 "five.Update", "one.Late", "three.Late", "five.Late"}));
    // Priority 2 against 1 gives 1: the first argument sorts after the second.
    EXPECT_EQ(BehaviourManager::Compare(*Make("a", 2), *Make("b", 1)), 1);
}

TEST_F(BehaviourManagerTest, Membership_OneEntryPerComponent_DisabledStays_DestroyedLeaves)
{
    Probe* probe = Make("p", 1);
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    // The probe is already entered through its enabling; this explicit second add must not create
    // a second entry.
    BehaviourManager::Get()->Add(probe);
    std::vector<std::string> calls = Frame();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.Update"), 1) << "enabled again, added again: one entry";

    probe->SetEnabled(false);
    calls = Frame();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.Update"), 1) << "a disabled component is still called";

    engine::Object::Destroy(probe->gameObject());
    // `Destroy` takes effect during a frame, so the calls of this one are ignored and only the
    // following frame must be empty.
    Frame();
    EXPECT_TRUE(Frame().empty()) << "a destroyed component is no longer called";
}

// The pass walks the live list by position, so edits shift what comes next. With one, two, three
// and two running at index 1, adding zero at the front moves two to index 2, where it is called
// again. Removing one instead moves three to index 1, and the pass goes on at index 2, past the
// end.
TEST_F(BehaviourManagerTest, ChangesDuringAPass_ShiftWhatThePassCallsNext)
{
    struct Case
    {
        const char* name;
        // What "two" (priority 2, between "one" and "three") does in its update.
        std::function<void(Probe* one)> action;
        std::vector<std::string> updates;
    };
    const Case cases[] = {
        {"added after the current position: called in the same pass",
         [](Probe*) { Make("four", 4); },
         {"one.Update", "two.Update", "three.Update", "four.Update"}},
        {"added before the current position: the current one is called again",
         [](Probe*) { Make("zero", 0); },
         {"one.Update", "two.Update", "two.Update", "three.Update"}},
        {"removed before the current position: the next one is skipped",
         [](Probe* one) { BehaviourManager::Get()->Remove(one); },
         {"one.Update", "two.Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BehaviourManager::Reset();
        Probe* one = Make("one", 1);
        Probe* two = Make("two", 2);
        Make("three", 3);
        // The references held here stay valid because the frame runs within the same loop turn.
        two->onUpdate = [&c, one] { c.action(one); };
        std::vector<std::string> updates;
        for (const std::string& call : Frame()) {
            if (call.ends_with(".Update")) {
                updates.push_back(call);
            }
        }
        EXPECT_EQ(updates, c.updates);
        for (const engine::Ref<Probe>& made : Made()) {
            if (made) {
                // Destroyed at once rather than at the end of a frame, so that the next case
                // starts without these probes.
                engine::Object::DestroyImmediate(made->gameObject());
            }
        }
        Made().clear();
    }
}

// The exception leaves the update pass before two is reached, while the late pass of the same
// frame still calls it. The throwing action is used up by then, so the next frame's update pass
// gets to two.
TEST_F(BehaviourManagerTest, FailingHook_EndsThatPassOnly)
{
    Make("one", 1)->onUpdate = [] { throw base::InvalidOperationException("hook failed"); };
    Make("two", 2);
    const std::vector<std::string> calls = Frame();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "two.Update"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "two.Late"), 1) << "the other passes still run";
    EXPECT_FALSE(Messages(engine::LogType::Exception).empty()) << "the failure reaches the host's raise, logged";
    const std::vector<std::string> next = Frame();
    EXPECT_EQ(std::count(next.begin(), next.end(), "two.Update"), 1);
}

TEST_F(BehaviourManagerTest, Dispose_StopsThePasses)
{
    // A second dispatcher beside the shared one; it follows the frame callbacks once its
    // initialisation has succeeded.
    BehaviourManager own;
    tasks::Task<void> init = own.InitAsync();
    ASSERT_TRUE(init.IsSucceeded());
    engine::GameObject* go = engine::GameObject::Create("held");
    go->SetActive(false); // never enabled, so only `own` knows it
    auto* probe = go->AddComponent<Probe>();
    probe->label = "p";
    own.Add(probe);
    // The object is inactive and still gets all three calls: being in the list is enough.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"p.Fixed", "p.Update", "p.Late"}));
    own.Dispose();
    EXPECT_TRUE(Frame().empty());
}

} // namespace
} // namespace QX::Vantel::testing
