/*
 * Checks how the status manager creates, finds and switches statuses, using test statuses that
 * write each hook to one journal. The manager's change callback writes there too, so a single list
 * shows the order of exit, entry and callback. Tests empty the journal after their preparations,
 * so that the next comparison holds only what the step under test added. The manager is reached
 * through a static accessor and is reset around each test.
 */
#include "vantel/core/ApplicationStatusManager.h"

#include "SceneLoadFixture.h"
#include "platform/base/Exceptions.h"
#include "vantel/core/scenes/CameraFade.h"
#include "vantel/core/IApplicationStatus.h"

#include <any>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QX::Vantel::testing {
namespace {

// Shared by every TestStatus<N>, which is what makes the order between different statuses visible.
std::vector<std::string>& StatusJournal()
{
    static std::vector<std::string> journal;
    return journal;
}

// Notes its hooks as "<N>.<hook>", the parameters of an entry as "<N>.Enter(<count>)".
template <int N> class TestStatus : public IApplicationStatus
{
public:
    // Both statics exist once per N and keep their values from test to test, so whoever relies on
    // them has to set them first.
    static inline int created = 0;
    static inline bool failExit = false;

    void OnCreate() override
    {
        ++created;
        Note("Create");
    }
    void OnEnterStatus(const std::vector<std::any>& parameters) override
    {
        Note("Enter(" + std::to_string(parameters.size()) + ")");
    }
    void OnExitStatus() override
    {
        // Noted before the throw, so a failed exit still shows in the journal as tried.
        Note("Exit");
        if (failExit) {
            throw base::InvalidOperationException("exit failed");
        }
    }
    void OnUpdate() override { Note("Update"); }

private:
    void Note(const std::string& hook) { StatusJournal().push_back(std::to_string(N) + "." + hook); }
};

// Creatable by name, but no status.
struct NotAStatus
{
};

namespace other {
// A status type whose short name equals that of TestStatus<5> in the registry.
class SameName : public IApplicationStatus
{
};
} // namespace other

class ApplicationStatusManagerTest : public SceneLoadTest
{
protected:
    void SetUp() override
    {
        SceneLoadTest::SetUp();
        engine::TypeRegistry& registry = engine::TypeRegistry::Main();
        if (registry.Find<IApplicationStatus>() == nullptr) {
            IApplicationStatus::RegisterType(registry);
        }
        // The four types are registered together, so finding the first means that the others are
        // there. TestStatus<2> and TestStatus<3> are not registered, yet tests create them by
        // class.
        if (registry.Find<TestStatus<1>>() == nullptr) {
            registry.Type<TestStatus<1>>("Tests.Status.One", engine::TypeGroup::Framework)
                .Base<IApplicationStatus>()
                .Factory();
            // This full name and the next differ but end in the same short name, which sets up the
            // clash that one test needs.
            registry.Type<TestStatus<5>>("Tests.A.SameName", engine::TypeGroup::Framework)
                .Base<IApplicationStatus>()
                .Factory();
            registry.Type<other::SameName>("Tests.B.SameName", engine::TypeGroup::Framework)
                .Base<IApplicationStatus>()
                .Factory();
            registry.Type<NotAStatus>("Tests.Status.NotAStatus", engine::TypeGroup::Framework).Factory();
        }
        ApplicationStatusManager::Reset();
        StatusJournal().clear();
        TestStatus<3>::failExit = false;
        NoteCallbacks();
    }

    // The callback does not outlive a Reset of the manager, so this has to be called again after
    // each one. A null status gets an entry of its own, so it cannot pass for a normal change.
    static void NoteCallbacks()
    {
        Manager().OnStatusChangeCallBack = [](IApplicationStatus* status) {
            StatusJournal().push_back(status != nullptr ? "callback" : "callback(null)");
        };
    }

    void TearDown() override
    {
        ApplicationStatusManager::Reset();
        SceneLoadTest::TearDown();
    }

    static ApplicationStatusManager& Manager() { return *ApplicationStatusManager::Get(); }

    // Swapping with an empty list empties the journal as it is read, so each entry is seen by one
    // comparison only.
    static std::vector<std::string> TakeJournal()
    {
        std::vector<std::string> taken;
        taken.swap(StatusJournal());
        return taken;
    }
};

// Creating by class twice, or by type object, gives back the stored status and constructs nothing.
// The short name is the last part of the registered one, "One" for "Tests.Status.One". Looking up
// a status that was never created gives null and does not create it.
TEST_F(ApplicationStatusManagerTest, CreateStatus_MakesOnePerTypeAndFindsItByTypeOrShortName)
{
    TestStatus<1>::created = 0;
    TestStatus<1>* status = Manager().CreateStatus<TestStatus<1>>();
    EXPECT_EQ(Manager().CreateStatus<TestStatus<1>>(), status);
    EXPECT_EQ(TestStatus<1>::created, 1);
    const engine::TypeInfo* type = engine::TypeRegistry::Main().Find<TestStatus<1>>();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(Manager().CreateStatus(*type), status);
    EXPECT_EQ(Manager().GetStatus("One"), status);
    EXPECT_EQ(Manager().GetStatus<TestStatus<1>>(), status);
    EXPECT_EQ(Manager().GetStatus<TestStatus<2>>(), nullptr);
}

TEST_F(ApplicationStatusManagerTest, CreateStatus_SameShortNameOfAnotherType_OrAnUnmakeableType_Fails)
{
    // Takes the short name first; the requests for the other type below run into this entry.
    TestStatus<5>* stored = Manager().CreateStatus<TestStatus<5>>();
    EXPECT_THROW(Manager().CreateStatus<other::SameName>(), base::InvalidCastException);
    EXPECT_EQ(Manager().CreateStatus(*engine::TypeRegistry::Main().Find<other::SameName>()), stored)
        << "by type object the stored status of the other type is given";
    EXPECT_EQ(Manager().GetStatus<other::SameName>(), nullptr);
    // This type has a factory but lacks the status base, so it is refused, and the next line shows
    // that nothing was stored for it.
    EXPECT_THROW(Manager().CreateStatus(*engine::TypeRegistry::Main().Find<NotAStatus>()), base::ArgumentException);
    EXPECT_EQ(Manager().GetStatus("NotAStatus"), nullptr);
}

// A fade is asked for, but with no status to leave it is passed over and the entry happens within
// the call. The two parameters show up as Enter(2).
TEST_F(ApplicationStatusManagerTest, EnterStatus_WithoutCurrent_EntersAtOnceWithoutFade)
{
    Manager().CreateStatus<TestStatus<1>>();
    TakeJournal();
    Manager().EnterStatus<TestStatus<1>>(true, {std::any(1), std::any(std::string("two"))});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"1.Enter(2)", "callback"}));
    EXPECT_FALSE(CameraFade::IsFading());
    Manager().AppUpdate();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"1.Update"}));
}

// The three times add up to 1 s, which is 8 frames of 0.125 s, so the switch may not come before
// frame 8; up to 11 leaves room for frames spent between the phases. With no time at all it still
// takes at least one frame.
TEST_F(ApplicationStatusManagerTest, EnterStatus_WithCurrent_SwitchesOnlyOnceTheScreenIsClearAgain)
{
    struct Case
    {
        const char* name;
        float fadeIn;
        float pause;
        float fadeOut;
        int notBefore;
        int within;
    };
    // Frames of 0.125 s: 0.5 + 0.1 + 0.4 s of fades and pause, or no time at all.
    const Case cases[] = {{"default timings", 0.5f, 0.1f, 0.4f, 8, 11}, {"no time", 0.0f, 0.0f, 0.0f, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicationStatusManager::Reset();
        // The fade keeps its own state apart from the manager, so it is reset as well, or one case
        // could start within the fade of the last.
        CameraFade::Reset();
        NoteCallbacks();
        Manager().SetFadeTime(c.fadeIn, c.pause, c.fadeOut);
        Manager().CreateStatus<TestStatus<1>>();
        Manager().CreateStatus<TestStatus<2>>();
        Manager().EnterStatus<TestStatus<1>>(false);
        TakeJournal();

        Manager().EnterStatus<TestStatus<2>>(true, {std::any(7)});
        int frame = 0;
        bool blackSeen = false;
        // The first entry ends the wait, and the limit of 20 frames keeps a switch that never
        // comes from looping forever.
        while (StatusJournal().empty() && frame < 20) {
            Step();
            ++frame;
            // Remembered across frames, because the screen is clear again by the time the loop
            // ends.
            blackSeen = blackSeen || CameraFade::Alpha() >= 1.0f;
        }
        EXPECT_GE(frame, c.notBefore) << "the old status stays current through the fade";
        EXPECT_LE(frame, c.within);
        EXPECT_TRUE(blackSeen);
        EXPECT_LE(CameraFade::Alpha(), 0.0f) << "clear again when the switch happens";
        EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"1.Exit", "2.Enter(1)", "callback"}))
            << "exit and entry on the same frame";
    }
}

// Forcing the status that is already current is a full switch: the same object is left and entered
// again, and the callback is raised.
TEST_F(ApplicationStatusManagerTest, EnterStatus_WithoutFade_LeavesAndEntersAtOnce_AlsoTheCurrentOne)
{
    Manager().CreateStatus<TestStatus<1>>();
    Manager().EnterStatus<TestStatus<1>>(false);
    TakeJournal();
    Manager().ForceEnterStatus<TestStatus<1>>(false);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"1.Exit", "1.Enter(0)", "callback"}));
}

TEST_F(ApplicationStatusManagerTest, FailedSwitch_IsReported_AndStopsAtTheFailingStep)
{
    Manager().CreateStatus<TestStatus<1>>();
    Manager().CreateStatus<TestStatus<3>>();

    // A failing exit keeps the old status current and enters nothing.
    Manager().EnterStatus<TestStatus<3>>(false);
    // Set once status 3 is current, so the next switch is the one that fails.
    TestStatus<3>::failExit = true;
    TakeJournal();
    logs.clear();
    Manager().EnterStatus<TestStatus<1>>(false);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"3.Exit"}));
    EXPECT_EQ(Messages(engine::LogType::Exception).size(), 1u) << "reported, not thrown at the caller";
    // The update goes to whichever status is current, so the entry shows which one that is, or by
    // its absence that there is none.
    Manager().AppUpdate();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"3.Update"}));
    // Allows the next switch to get past the exit and fail at the missing status instead.
    TestStatus<3>::failExit = false;

    // A status never made: the old one leaves, then nothing is current.
    logs.clear();
    Manager().EnterStatus<TestStatus<4>>(false);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"3.Exit"}));
    EXPECT_EQ(Messages(engine::LogType::Exception).size(), 1u);
    Manager().AppUpdate();
    EXPECT_TRUE(TakeJournal().empty());

    // The same by name, straight to the caller.
    Manager().EnterTestModel<TestStatus<1>>();
    TakeJournal();
    EXPECT_THROW(Manager().EnterTestModel("Missing"), base::NullReferenceException);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"1.Exit"}));
}

// The journal is not emptied after the creations, so the expected list begins with both Create
// entries. The fixture's callback is set, yet neither the entry by name nor the one by class adds
// a "callback" entry.
TEST_F(ApplicationStatusManagerTest, EnterTestModel_SwitchesAtOnceWithoutFadeOrCallback)
{
    Manager().CreateStatus<TestStatus<1>>();
    Manager().CreateStatus<TestStatus<2>>();
    Manager().EnterTestModel("One");
    Manager().EnterTestModel<TestStatus<2>>();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"1.Create", "2.Create", "1.Enter(0)", "1.Exit", "2.Enter(0)"}));
    EXPECT_FALSE(CameraFade::IsFading());
}

} // namespace
} // namespace QX::Vantel::testing
