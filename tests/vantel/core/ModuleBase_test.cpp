/*
 * Checks how the instance a module's Get hands out relates to the one ApplicationManager installs
 * from the engine config, and how the initialise and dispose hooks are run. The order of the first
 * Get and ApplicationManager::Init decides whether there are two instances or one. Each test takes
 * a different TestModule number, so no two share a module type or what is kept per type; a new
 * test needs an unused number.
 */
#include "vantel/core/ModuleBase.h"

#include "CoreFixture.h"

namespace QX::Vantel::testing {
namespace {

using ModuleBaseTest = CoreTest;

TEST_F(ModuleBaseTest, Get_BeforeTheHostInstalls_KeepsItsOwnInstanceAfterInstallation)
{
    using M = TestModule<1>;
    RegisterModule<1>(engine::TypeRegistry::Main());
    const std::shared_ptr<M> own = M::Get();
    ASSERT_TRUE(own);
    EXPECT_EQ(M::Controls().inits, 1) << "its initialisation starts at once";
    EXPECT_TRUE(own->IsInited());
    EXPECT_TRUE(ApplicationManager::Modules().empty()) << "not installed, not announced";

    // The config names the module, so Init installs an instance of its own although Get has
    // already made one. From here two instances exist, and Get must stay with the first.
    PutEngineConfig({M::Name()});
    ApplicationManager::Init();
    ASSERT_EQ(ApplicationManager::Modules().size(), 1u);
    const std::shared_ptr<M> installed = ApplicationManager::GetModule<M>();
    ASSERT_TRUE(installed);
    EXPECT_NE(installed, own);
    EXPECT_EQ(M::Get(), own);
}

TEST_F(ModuleBaseTest, Get_AfterInstallation_GivesTheInstalledModuleAndStaysWithItOnceUninstalled)
{
    using M = TestModule<2>;
    RegisterModule<2>(engine::TypeRegistry::Main());
    PutEngineConfig({M::Name()});
    ApplicationManager::Init();
    // Here Init runs before the first Get, the reverse of the test above, so Get has an installed
    // module to adopt.
    const std::shared_ptr<M> installed = ApplicationManager::GetModule<M>();
    ASSERT_TRUE(installed);

    EXPECT_EQ(M::Get(), installed);
    EXPECT_EQ(M::Controls().inits, 1) << "Get starts no second initialisation";
    ApplicationManager::UnInstallModule<M>();
    EXPECT_TRUE(ApplicationManager::Modules().empty());
    EXPECT_EQ(M::Get(), installed);
    EXPECT_TRUE(M::Get()->IsDisposed());
    EXPECT_TRUE(M::Get()->IsInited()) << "disposal does not undo the initialisation";
}

TEST_F(ModuleBaseTest, Get_WhenItsInitialisationFails_ReportsItUnobservedAndKeepsTheModule)
{
    using M = TestModule<3>;
    // Set before the first Get, because that call starts the initialisation at once.
    M::Controls().fail = true;
    const std::shared_ptr<M> module = M::Get();
    ASSERT_TRUE(module);
    EXPECT_FALSE(module->IsInited());
    const std::vector<std::string> reported = Messages(engine::LogType::Exception);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("module 3 failed"), std::string::npos) << reported[0];
    EXPECT_EQ(M::Get(), module);
}

TEST_F(ModuleBaseTest, InitAsync_RunsTheHookUntilItSucceedsOnceAndOverlappingCallsBothRunIt)
{
    using M = TestModule<4>;
    ModuleControls& controls = M::Controls();
    controls.fail = true;
    const std::shared_ptr<M> module = M::Get(); // first run fails (reported)
    EXPECT_EQ(controls.inits, 1);

    controls.fail = false;
    // The gate holds the hook open, so the second call is made while the first is still
    // unfinished. The count becomes 3: one failed run from Get plus these two.
    controls.gate.emplace();
    tasks::Task<void> first = module->InitAsync();
    tasks::Task<void> second = module->InitAsync();
    EXPECT_EQ(controls.inits, 3) << "both calls made before the first finished run the hook";
    controls.gate->SetResult();
    controls.gate.reset();
    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_TRUE(second.IsSucceeded());
    EXPECT_TRUE(module->IsInited());

    tasks::Task<void> again = module->InitAsync();
    EXPECT_TRUE(again.IsSucceeded());
    EXPECT_EQ(controls.inits, 3) << "an initialised module completes at once";
}

TEST_F(ModuleBaseTest, Dispose_RunsTheHookOnceWithTrue)
{
    using M = TestModule<5>;
    const std::shared_ptr<M> module = M::Get();
    module->Dispose();
    // The second call must leave the hook count at 1.
    module->Dispose();
    EXPECT_EQ(M::Controls().disposes, 1);
    EXPECT_TRUE(M::Controls().lastDisposing);
    EXPECT_TRUE(module->IsDisposed());
}

} // namespace
} // namespace QX::Vantel::testing
