/*
 * Drives the application manager through start-up, module installation, event relay and the FPS
 * figure. The fixture registers the test module types in the main registry and counts what the
 * static events raise. A test writes a preload list, then either calls Init itself or starts the
 * engine so that the start hook does it, and reads the outcome from the module list, the journal
 * and the log. Subscriptions do not survive Reset, so a case that resets the manager has to
 * subscribe again before it starts.
 */
#include "vantel/core/ApplicationManager.h"

#include "CoreFixture.h"
#include "platform/engine/Time.h"
#include "vantel/core/TypeNames.h"

#include <algorithm>

namespace QX::Vantel::testing {
namespace {

// Keeps a count of completions and a list of announced modules, filled by handlers that capture
// this; they must therefore be gone from the static events before the test object is.
class ApplicationManagerTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        engine::TypeRegistry& registry = engine::TypeRegistry::Main();
        RegisterModule<10>(registry);
        RegisterModule<11>(registry);
        RegisterModule<12>(registry);
        RegisterModule<13>(registry, engine::TypeGroup::Game);
        RegisterModule<14>(registry);
        RegisterModule<15>(registry);
        // The registry outlives a single test, so a type is added only when an earlier test has
        // not done so.
        if (registry.Find<NotAModule>() == nullptr) {
            registry.Type<NotAModule>("Tests.Core.NotAModule", engine::TypeGroup::Framework).Factory();
        }
        // Registered as a proper module with a factory, so that looking it up succeeds and only
        // making it fails.
        if (registry.Find<FailingConstructorModule>() == nullptr) {
            registry.Type<FailingConstructorModule>("Tests.Core.FailingConstructorModule", engine::TypeGroup::Framework)
                .Base<IModule>()
                .Factory();
        }
        // The base is a registered module of its own, which lets a test ask for TestModule<90>
        // while only the derived class is installed.
        if (registry.Find<DerivedModule>() == nullptr) {
            RegisterModule<90>(registry);
            registry.Type<DerivedModule>("Tests.Core.DerivedModule", engine::TypeGroup::Framework)
                .Base<TestModule<90>>()
                .Factory();
        }
        // The controls belong to the module type, not to an instance, so a gate or fail flag left
        // by one test would act in the next. Types 14 and 15 are not covered here; the test that
        // uses them resets them itself.
        for (ModuleControls* controls : {&TestModule<10>::Controls(), &TestModule<11>::Controls(),
                                         &TestModule<12>::Controls(), &TestModule<13>::Controls()}) {
            *controls = ModuleControls();
        }
        ApplicationManager::OnModulesInstallCompleted().Subscribe([this] { ++completed; });
        ApplicationManager::OnInstallModuleCompleted().Subscribe([this](const ApplicationManager::ModulePtr& module) {
            // Applied to a reference, typeid gives the class of the object itself, so the recorded
            // name is that of the concrete module and not of IModule.
            const IModule& installed = *module;
            announced.push_back(TypeNames::FullNameOf(typeid(installed)));
        });
    }

    // Keeps the order of Modules(), so comparing the result checks the installation order as well
    // as the content.
    std::vector<std::string> InstalledNames() const
    {
        std::vector<std::string> names;
        for (const auto& module : ApplicationManager::Modules()) {
            const IModule& installed = *module;
            names.push_back(TypeNames::FullNameOf(typeid(installed)));
        }
        return names;
    }

    // Raises seen since the fixture was built or since a case set this back to zero.
    int completed = 0;
    std::vector<std::string> announced;
};

// Each case runs a fresh engine start with its own preload list. No step follows the start, so
// whatever is installed was installed within the hook. The word "fail" in a list stands for module
// 12, whose initialisation is told to fail.
TEST_F(ApplicationManagerTest, StartUp_ModulesThatInitialiseAtOnce_AllInstallInsideTheStartHook)
{
    const std::string a = TestModule<10>::Name();
    const std::string b = TestModule<11>::Name();
    const std::string game = TestModule<13>::Name();
    struct Case
    {
        const char* what;
        std::vector<std::string> preload;
        std::vector<std::string> installed;
    };
    const Case cases[] = {
        {"empty list", {}, {}},
        {"in list order, a game type too", {b, game, a}, {b, game, a}},
        {"a failing one is left out", {a, "fail", b}, {a, b}},
        {"a type that is not a module is skipped", {a, "Tests.Core.NotAModule", b}, {a, b}},
        {"the same type twice", {a, a}, {a, a}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset also drops the fixture's own subscription; that is why one raise still counts as 1
        // after subscribing again.
        ApplicationManager::Reset();
        ApplicationManager::OnModulesInstallCompleted().Subscribe([this] { ++completed; });
        completed = 0;
        TestModule<12>::Controls().fail = true;
        std::vector<std::string> preload = c.preload;
        // For example, {a, "fail", b} becomes modules 10, 12 and 11, of which 10 and 11 end up
        // installed, in that order.
        std::replace(preload.begin(), preload.end(), std::string("fail"), TestModule<12>::Name());
        // Must be written before the engine starts, because the start hook reads it.
        PutEngineConfig(preload);
        RestartEngine();
        StartEngine();

        EXPECT_EQ(completed, 1) << "raised inside the start hook";
        EXPECT_EQ(InstalledNames(), c.installed);
        EXPECT_FALSE(ApplicationManager::GetModule<TestModule<12>>());
        ASSERT_NE(ApplicationManager::Instance(), nullptr);
        EXPECT_EQ(ApplicationManager::Instance()->gameObject()->name(), "Application Manager");
        EXPECT_EQ(ApplicationManager::Instance()->gameObject()->scene().name(), "DontDestroyOnLoad");
        EXPECT_TRUE(Messages(engine::LogType::Exception).empty()) << "failures are dropped without a message";
    }
    // The count runs over all cases, and only the fourth lists this type, so one instance is
    // expected in total.
    EXPECT_EQ(NotAModule::created, 1) << "constructed, then dropped";
}

// Entries are not merged by type: each one gets an instance of its own, and a lookup by type stops
// at the first in list order.
TEST_F(ApplicationManagerTest, StartUp_SameTypeTwice_InstallsTwoInstancesAndGetModuleGivesTheFirst)
{
    PutEngineConfig({TestModule<10>::Name(), TestModule<10>::Name()});
    ApplicationManager::Init();
    ASSERT_EQ(ApplicationManager::Modules().size(), 2u);
    EXPECT_NE(ApplicationManager::Modules()[0], ApplicationManager::Modules()[1]);
    EXPECT_EQ(ApplicationManager::GetModule<TestModule<10>>(), ApplicationManager::Modules()[0]);
}

// The gate holds module 10 in the middle of its initialisation, so Init returns with the sequence
// still waiting. A module joins the list only after its initialisation ends, which is why the list
// is empty although module 10 has begun.
TEST_F(ApplicationManagerTest, StartUp_HeldInitialisation_NextModuleWaitsAndCompletionComesOnceAllAreDone)
{
    TestModule<10>::Controls().gate.emplace();
    PutEngineConfig({TestModule<10>::Name(), TestModule<11>::Name()});
    ApplicationManager::Init();
    EXPECT_EQ(InitJournal(), (std::vector<std::string>{"begin 10"}));
    EXPECT_TRUE(ApplicationManager::Modules().empty());
    EXPECT_EQ(completed, 0);

    // Opening the gate resumes the sequence on the spot: no engine step runs before the journal is
    // read, yet module 11 has already begun and ended.
    TestModule<10>::Controls().gate->SetResult();
    TestModule<10>::Controls().gate.reset();
    EXPECT_EQ(InitJournal(), (std::vector<std::string>{"begin 10", "end 10", "begin 11", "end 11"}));
    EXPECT_EQ(announced, (std::vector<std::string>{TestModule<10>::Name(), TestModule<11>::Name()}));
    EXPECT_EQ(completed, 1);
}

// One entry that cannot be created spoils the whole list, including a good module before it. This
// differs from a failing initialisation, which costs only the module concerned. Init does not
// throw; the failure shows up as a single exception message in the log.
TEST_F(ApplicationManagerTest, StartUp_CreationFails_ReportsUnobservedInstallsNothingAndNeverCompletes)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> preload;
    };
    const Case cases[] = {
        {"unknown name", {TestModule<10>::Name(), "Tests.Core.NoSuchModule"}},
        {"empty name", {""}},
        {"constructor fails", {TestModule<10>::Name(), "Tests.Core.FailingConstructorModule"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ApplicationManager::Reset();
        // The counter is not zeroed between cases because it has to stay 0 through all of them.
        ApplicationManager::OnModulesInstallCompleted().Subscribe([this] { ++completed; });
        logs.clear();
        InitJournal().clear();
        PutEngineConfig(c.preload);
        // There is no engine restart here, so loaded resources are dropped to make Init read the
        // configuration just written and not the one from the previous case.
        content::Resources::UnloadAll();
        ApplicationManager::Init();
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(ApplicationManager::Modules().empty());
        EXPECT_TRUE(InitJournal().empty()) << "no module starts before every one is created";
        EXPECT_EQ(Messages(engine::LogType::Exception).size(), 1u);
    }
    // The mode still reads as Release after a start-up that failed.
    EXPECT_EQ(ApplicationManager::AppMode(), AppMode::Release);
}

// A configuration that says no is a quiet outcome, while one that cannot be found is an error: no
// host is created and one exception is logged.
TEST_F(ApplicationManagerTest, AutoInitialize_DependsOnTheEngineConfiguration)
{
    struct Case
    {
        const char* what;
        std::optional<bool> autoStart; // nothing: no engine configuration at all
        bool folderMissing;
        bool hostCreated;
        std::size_t exceptions;
    };
    const Case cases[] = {
        {"enabled", true, false, true, 0},
        {"disabled", false, false, false, 0},
        {"no configuration", std::nullopt, false, false, 1},
        {"no built-in folder", true, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ApplicationManager::Reset();
        // The previous case may have left its file behind, which would hide the missing
        // configuration. Removing a file that does not exist is not an error.
        std::filesystem::remove(builtIn() / "EngineConfig.json");
        if (c.autoStart) {
            PutEngineConfig({}, *c.autoStart);
        }
        // In the last case a configuration is written, but to the usual folder, while the root
        // points at a subfolder that does not exist.
        const std::filesystem::path folder = c.folderMissing ? builtIn() / "gone" : builtIn();
        content::Resources::SetRoot(folder);
        RestartEngine();
        StartEngine();
        // Put back before the checks, because a failing ASSERT leaves the function at once and the
        // wrong root would stay set.
        content::Resources::SetRoot(builtIn());
        EXPECT_EQ(ApplicationManager::IsInited(), c.hostCreated);
        EXPECT_EQ(ApplicationManager::Instance() != nullptr, c.hostCreated);
        const std::vector<std::string> exceptions = Messages(engine::LogType::Exception);
        ASSERT_EQ(exceptions.size(), c.exceptions);
        if (!exceptions.empty()) {
            EXPECT_NE(exceptions[0].find("NullReferenceException"), std::string::npos) << exceptions[0];
            // The folder expected in the message is the root used by this case: the usual one when
            // only the file is missing, its "gone" subfolder in the last case.
            EXPECT_NE(exceptions[0].find("'" + folder.string() + "'"), std::string::npos)
                << "the error names the folder: " << exceptions[0];
        }
    }
}

// The second Init and the late AutoInitialize find a host already there, so no second object
// appears, the list is not installed again and completion is not raised again.
TEST_F(ApplicationManagerTest, Init_Again_OrAutoInitializeAfterIt_ChangesNothing)
{
    PutEngineConfig({TestModule<10>::Name()});
    ApplicationManager::Init();
    ApplicationManager* host = ApplicationManager::Instance();
    ApplicationManager::Init();
    ApplicationManager::AutoInitialize();
    EXPECT_EQ(ApplicationManager::Instance(), host);
    EXPECT_EQ(engine::Object::FindObjectsOfType<ApplicationManager>().size(), 1u);
    EXPECT_EQ(ApplicationManager::Modules().size(), 1u);
    EXPECT_EQ(completed, 1);
}

// The component is placed by hand, without Init, so Instance can find it only by looking through
// the scenes.
TEST_F(ApplicationManagerTest, Instance_StoredOneGone_SearchesTheScenes)
{
    EXPECT_EQ(ApplicationManager::Instance(), nullptr);
    ApplicationManager* placed = engine::GameObject::Create("Host")->AddComponent<ApplicationManager>();
    EXPECT_EQ(ApplicationManager::Instance(), placed);
    // The immediate form destroys the object within the call, so the lookup on the next line can
    // no longer find it.
    engine::Object::DestroyImmediate(placed->gameObject());
    EXPECT_EQ(ApplicationManager::Instance(), nullptr);
}

// The module is in the list before its event is raised, so a throwing subscriber cannot undo the
// installation or hold up the next module. It throws for both modules, which keeps the later
// subscriber at 0 throughout. The exception leaves no message in the log.
TEST_F(ApplicationManagerTest, Subscribers_OneOfInstallFails_ModuleStaysAndLaterSubscribersAreSkipped)
{
    int later = 0;
    ApplicationManager::OnInstallModuleCompleted().Subscribe(
        [](const ApplicationManager::ModulePtr&) { throw base::InvalidOperationException("subscriber failed"); });
    ApplicationManager::OnInstallModuleCompleted().Subscribe(
        [&later](const ApplicationManager::ModulePtr&) { ++later; });
    PutEngineConfig({TestModule<10>::Name(), TestModule<11>::Name()});
    ApplicationManager::Init();
    EXPECT_EQ(InstalledNames(), (std::vector<std::string>{TestModule<10>::Name(), TestModule<11>::Name()}));
    EXPECT_EQ(later, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Messages(engine::LogType::Exception).empty());
}

// Subscribers run in the order they subscribed: the fixture's counter first, then the one that
// throws, and the third is never reached. Unlike a failure in the per-module event, this one is
// logged.
TEST_F(ApplicationManagerTest, Subscribers_OneOfCompletedFails_GoesToTheUnobservedReportAndStopsTheRaise)
{
    int later = 0;
    ApplicationManager::OnModulesInstallCompleted().Subscribe(
        [] { throw base::InvalidOperationException("completed subscriber failed"); });
    ApplicationManager::OnModulesInstallCompleted().Subscribe([&later] { ++later; });
    PutEngineConfig({});
    ApplicationManager::Init();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(later, 0);
    const std::vector<std::string> reported = Messages(engine::LogType::Exception);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("completed subscriber failed"), std::string::npos);
}

// Neighbouring entries that are the same object are initialised side by side, so both begin before
// either ends. The null entry is skipped, and b has to wait until the whole run is done. The list
// then holds a twice and b once, which makes three.
TEST_F(ApplicationManagerTest, InstallModules_RunOfTheSameObject_StartsTogetherThenTheNext)
{
    auto a = std::make_shared<TestModule<14>>();
    auto b = std::make_shared<TestModule<15>>();
    TestModule<14>::Controls() = ModuleControls();
    TestModule<15>::Controls() = ModuleControls();
    // Has to be in place before InstallModules, which begins the first modules within the call.
    TestModule<14>::Controls().gate.emplace();
    tasks::Task<void> installing = ApplicationManager::InstallModules({a, a, nullptr, b});
    EXPECT_EQ(InitJournal(), (std::vector<std::string>{"begin 14", "begin 14"}));
    TestModule<14>::Controls().gate->SetResult();
    TestModule<14>::Controls().gate.reset();
    EXPECT_TRUE(installing.IsSucceeded());
    EXPECT_EQ(InitJournal().back(), "end 15");
    EXPECT_EQ(ApplicationManager::Modules().size(), 3u);
    EXPECT_EQ(completed, 0) << "only the start-up sequence raises it";
}

TEST_F(ApplicationManagerTest, GetAndUnInstall_MatchExactClassOnly_AndIgnoreWhatIsNotInstalled)
{
    // Neither module is gated, so both tasks are finished by the time the calls return.
    tasks::Task<void> derived = ApplicationManager::InstallModule<DerivedModule>();
    tasks::Task<void> plain = ApplicationManager::InstallModule<TestModule<11>>();
    ASSERT_TRUE(derived.IsSucceeded() && plain.IsSucceeded());
    EXPECT_FALSE(ApplicationManager::GetModule<TestModule<90>>()) << "a base class does not match";
    EXPECT_TRUE(ApplicationManager::GetModule<DerivedModule>());
    EXPECT_EQ(completed, 0);

    // Four requests that match nothing: a null pointer, a different instance of an installed type,
    // the base class of an installed module, and an unknown name. The list keeps its two modules.
    ApplicationManager::UnInstallModule(ApplicationManager::ModulePtr());
    ApplicationManager::UnInstallModule(std::make_shared<TestModule<11>>());
    ApplicationManager::UnInstallModule<TestModule<90>>();
    ApplicationManager::UnInstallModule("NoSuchModule");
    EXPECT_EQ(ApplicationManager::Modules().size(), 2u);
    EXPECT_EQ(TestModule<11>::Controls().disposes, 0);

    // The name given here is the class's short name, not the full "Tests.Core.DerivedModule" it is
    // registered under.
    ApplicationManager::UnInstallModule("DerivedModule");
    ApplicationManager::UnInstallModule<TestModule<11>>();
    EXPECT_TRUE(ApplicationManager::Modules().empty());
    EXPECT_EQ(TestModule<11>::Controls().disposes, 1);
    // DerivedModule inherits its disposal from TestModule<90>, so its removal is counted in the
    // controls of the base.
    EXPECT_EQ(TestModule<90>::Controls().disposes, 1);
}

// The pause and focus changes arrive before the updates of the second step, and the pause does not
// hold those updates back. Quit comes last, after the LateUpdate of the step that follows the
// request.
TEST_F(ApplicationManagerTest, EngineCallbacks_AreReRaisedAsTheStaticEvents)
{
    std::vector<std::string> raised;
    ApplicationManager::OnUpdate().Subscribe([&raised] { raised.push_back("Update"); });
    ApplicationManager::OnLateUpdate().Subscribe([&raised] { raised.push_back("LateUpdate"); });
    ApplicationManager::OnFixedUpdate().Subscribe([&raised] { raised.push_back("FixedUpdate"); });
    ApplicationManager::OnPause().Subscribe([&raised](bool paused) { raised.push_back(paused ? "Pause" : "Resume"); });
    ApplicationManager::OnFocus().Subscribe([&raised](bool focused) { raised.push_back(focused ? "Focus" : "Blur"); });
    ApplicationManager::OnQuit().Subscribe([&raised] { raised.push_back("Quit"); });
    PutEngineConfig({});
    StartEngine();

    engine::Loop::Step(0.02);
    engine::Application::SetPaused(true);
    engine::Application::SetFocused(false);
    engine::Application::Quit();
    engine::Loop::Step(0.02);
    EXPECT_EQ(raised, (std::vector<std::string>{"FixedUpdate", "Update", "LateUpdate", "Pause", "Blur", "FixedUpdate",
                                                "Update", "LateUpdate", "Quit"}));
    EXPECT_TRUE(ApplicationManager::Modules().empty());
}

// The published figure is the bare number of fixed steps counted when the summed step time reaches
// a second. It is not divided by the time that really passed: 51 steps of 0.02 s last 1.02 s,
// which would give about 50, but 51 is published.
TEST_F(ApplicationManagerTest, FPS_CountsFixedStepsPerSecondOfStepTime)
{
    struct Case
    {
        float fixedStep;
        int stepsBeforeFirst; // fixed steps that pass before the first publication
        float published;
    };
    // Step time is single precision, as the engine reads it: fifty 0.02 s steps leave a sliver of the
    // second, so the 51st step publishes.
    const Case cases[] = {{0.25f, 4, 4.0f}, {0.125f, 8, 8.0f}, {0.02f, 51, 51.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixedStep);
        // Without a clean start the figure published by the previous case would still be there,
        // and the check for 0 below would fail.
        ApplicationManager::Reset();
        RestartEngine();
        engine::Time::SetFixedDeltaTime(c.fixedStep);
        PutEngineConfig({});
        StartEngine();
        // Stops one step short of the second: with 0.25 s steps that is three steps, or 0.75 s.
        for (int i = 0; i < c.stepsBeforeFirst - 1; ++i) {
            engine::Loop::Step(c.fixedStep);
        }
        EXPECT_EQ(ApplicationManager::FPS(), 0.0f) << "nothing before a full second";
        engine::Loop::Step(c.fixedStep);
        EXPECT_EQ(ApplicationManager::FPS(), c.published);
    }
}

// The event is raised before the step is counted, so a throwing subscriber makes the step count
// for neither the number nor the time. After four steps only 0.75 s has been summed; the fifth
// brings it to 1 s and publishes 4, not 5.
TEST_F(ApplicationManagerTest, FPS_FixedStepSubscriberFails_ThatStepIsNotCounted)
{
    engine::Time::SetFixedDeltaTime(0.25f);
    bool fail = true;
    ApplicationManager::OnFixedUpdate().Subscribe([&fail] {
        if (fail) {
            fail = false;
            throw base::InvalidOperationException("step failed");
        }
    });
    PutEngineConfig({});
    StartEngine();
    for (int i = 0; i < 4; ++i) {
        engine::Loop::Step(0.25);
    }
    EXPECT_EQ(ApplicationManager::FPS(), 0.0f) << "only three of four steps were counted";
    engine::Loop::Step(0.25);
    EXPECT_EQ(ApplicationManager::FPS(), 4.0f);
}

} // namespace
} // namespace QX::Vantel::testing
