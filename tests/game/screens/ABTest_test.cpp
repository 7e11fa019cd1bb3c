/*
 * Runs the ABTest component against the shipped configuration files and checks which group ends up
 * in ABTest::abType, which reward and slot configurations become current, and which get_test_type
 * events reach the MV network. Groups arrive through the A/B client's UpdateABTestingData event,
 * but they take effect only once the ResourceManager module is installed. The tests vary the order
 * of announcing, installing and waking, and one destroys the component while it waits. Most of the
 * state is static, so SetUp and TearDown both reset it, and each test installs the resource
 * manager itself at the moment its scenario calls for.
 */
#include "game/screens/ABTest.h"

#include "game/bingo/RegisterTypes.h"
#include "game/bingo/RewardConfig.h"
#include "game/bingo/SlotsConfig.h"
#include "game/screens/RegisterTypes.h"
#include "platform/content/CatalogBuilder.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogType.h"
#include "services/CustomABTestingClientImpl.h"
#include "services/Device.h"
#include "services/Misc.h"
#include "tests/game/bingo/ShippedAndScript.h"
#include "tests/services/EventTrackingFixture.h"
#include "vantel/core/ApplicationManager.h"
#include "vantel/core/RegisterTypes.h"
#include "vantel/core/resources/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace BingoGame {
namespace {

using Harbinet::ABTestingDefinition;
using Harbinet::ABTestingUserDefinition;
using QX::Vantel::ApplicationManager;
using QX::Vantel::ResourceManager;

// The component with the shipped reward and slot configurations of both groups, "get_test_type" mapped for
// both networks, and the A/B client's announcement driven through its public event.
class ABTestTest : public Harbinet::testing::EventTrackingTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because the inherited helpers used below, such as Tracking,
        // Write and DataFolder, belong to it.
        EventTrackingTest::SetUp();
        QX::Vantel::RegisterTypes(engine::TypeRegistry::Main());
        BingoGame::RegisterTypes(engine::TypeRegistry::Main());
        BingoGame::Screens::RegisterTypes(engine::TypeRegistry::Main());
        ApplicationManager::Reset();
        ResourceManager::Reset();
        // "Null" marks that no group has been applied. The waiting tests compare against it, so a
        // value left over from an earlier test would spoil them.
        ABTest::abType = "Null";
        // The parameter key must stay "param1", because TestTypesSent reads the sent group back
        // under that key.
        const nlohmann::json entry = Entry("get_test_type", "", nlohmann::json::array(), {"param1"});
        Tracking({entry}, {entry}, false);
        for (const char* name : {"RewardConfig", "RewardConfig_B"}) {
            Write(name, nlohmann::json::parse(testing::ReadShipped(std::string("Resources/") + name + ".json")));
        }
        Write("ResourceConfig", {{"m_DisableHotUpdate", true}});
        PutShippedSlots();
    }

    void TearDown() override
    {
        // The current configurations are static pointers, so they are cleared before the managers
        // and the content system are reset. The base fixture is torn down last, mirroring SetUp.
        RewardConfig::SetIns(nullptr);
        SlotsConfig::SetIns(nullptr);
        ResourceManager::Reset();
        ApplicationManager::Reset();
        content::ContentSystem::Main().Reset();
        ABTest::abType = "Null";
        EventTrackingTest::TearDown();
    }

    // Both shipped slot configurations, with the sounds they name, as remote content.
    void PutShippedSlots() const
    {
        // The content folder, the catalog and the cache are siblings under the parent of the data
        // folder, so the catalog and the cache stay outside the root that is being catalogued.
        const std::filesystem::path root = std::filesystem::path(DataFolder()).parent_path() / "content";
        // This also creates the root itself, which the copy below needs: a recursive copy creates
        // its target folder but not that folder's missing parents.
        std::filesystem::create_directories(root / "Config");
        // Three steps up from tests/game/screens lead to the root of the source tree, where
        // HotUpdateResources lies.
        const std::filesystem::path sounds =
            std::filesystem::path(__FILE__).parent_path() / "../../../HotUpdateResources/Audio";
        std::filesystem::copy(sounds, root / "Audio", std::filesystem::copy_options::recursive);
        for (const char* name : {"SlotsConfig.config", "SlotsConfig_B.config"}) {
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the catalog builder looks at the file.
            std::ofstream(root / "Config" / name)
                << testing::ReadShipped(std::string("HotUpdateResources/Config/") + name);
        }
        content::CatalogBuilder builder;
        builder.AddRoot("content", root);
        builder.Build(root.parent_path()).Save(root.parent_path() / "catalog.json");
        content::ContentSettings settings;
        settings.catalog = root.parent_path() / "catalog.json";
        settings.cacheFolder = root.parent_path() / "cache";
        content::ContentSystem::Main().Initialize(settings);
    }

    // Steps frames until the installation task completes. The limit of 100 frames turns an
    // installation that never ends into a failed assertion instead of a hang. A failed ASSERT here
    // returns from this helper only, so the calling test still runs on.
    static void InstallResourceManager()
    {
        tasks::Task<void> installing = ApplicationManager::InstallModule<ResourceManager>();
        for (int frame = 0; frame < 100 && !installing.IsCompleted(); ++frame) {
            Step();
        }
        ASSERT_TRUE(installing.IsSucceeded());
        ASSERT_NE(ApplicationManager::GetModule<ResourceManager>(), nullptr);
    }

    // Stores the groups and sets the fired flag before raising the event. A component that is
    // already awake hears the event, while one that wakes later can only learn of the groups from
    // the stored state.
    static void Announce(const std::vector<ABTestingDefinition>& groups)
    {
        Harbinet::CustomABTestingClientImpl& client = Harbinet::Misc::CustomABTestingClient();
        client.useABTestingDefinitions = groups;
        client.HasFiredABTestingDataEvent = true;
        client.UpdateABTestingData.Invoke(groups);
    }

    static ABTest* Wake() { return engine::GameObject::Create("ABTest")->AddComponent<ABTest>(); }

    // The values of every "get_test_type" the MV network received.
    static std::vector<std::string> TestTypesSent()
    {
        std::vector<std::string> sent;
        for (const sdk::SdkRecord& record : sdk::AnalyticsLog::Instance().Records("MV")) {
            // The call is tested first, so the event name is looked up in logEvent records alone.
            if (record.call == "logEvent" && record.args["eventName"] == "get_test_type") {
                sent.push_back(record.args["parameters"]["param1"].get<std::string>());
            }
        }
        return sent;
    }

    std::vector<std::string> GroupLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : Logged(engine::LogType::Log)) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            if (line.rfind("ABTest[Debug]", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

// Sends three group lists to one awake component, with the resource manager already installed, so
// each list is applied during Invoke and can be checked without stepping a frame.
TEST_F(ABTestTest, GroupsInListOrder_TheLastOneDecidesTheConfigurationAndAbType)
{
    InstallResourceManager();
    const RewardConfig* rewardA = content::Resources::Load<RewardConfig>("RewardConfig").get();
    const RewardConfig* rewardB = content::Resources::Load<RewardConfig>("RewardConfig_B").get();
    ASSERT_NE(rewardA, nullptr);
    ASSERT_NE(rewardB, nullptr);
    // The cases compare configurations by address, which tells A from B only if the two loads gave
    // different objects.
    ASSERT_NE(rewardA, rewardB);
    Wake();

    struct Case
    {
        const char* name;
        std::vector<ABTestingDefinition> groups;
        const char* abType;
        const RewardConfig* reward;
        // Compared exactly, which works because 1.5, 2, 3 and 5 have exact float representations.
        std::vector<float> powers;
    } cases[] = {
        {"B then A",
         {{"t1", ABTestingUserDefinition::B}, {"t2", ABTestingUserDefinition::A}},
         "A",
         rewardA,
         {1.5f, 2, 2, 3, 3}},
        {"A then B",
         {{"t1", ABTestingUserDefinition::A}, {"t2", ABTestingUserDefinition::B}},
         "B",
         rewardB,
         {2, 2, 3, 3, 5}},
        {"B, then C changes nothing",
         {{"t1", ABTestingUserDefinition::B}, {"t2", ABTestingUserDefinition::C}},
         "C",
         rewardB,
         {2, 2, 3, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the analytics records so that TestTypesSent returns this case's events only. The
        // engine log is not emptied and keeps growing across the cases.
        sdk::AnalyticsLog::Instance().Reset();
        Harbinet::Misc::CustomABTestingClient().UpdateABTestingData.Invoke(c.groups);
        EXPECT_EQ(ABTest::abType, c.abType);
        EXPECT_EQ(RewardConfig::Instance(), c.reward);
        ASSERT_NE(SlotsConfig::Instance(), nullptr) << ::testing::PrintToString(Logged(engine::LogType::Error));
        EXPECT_EQ(SlotsConfig::Instance()->Powers, c.powers);
        std::vector<std::string> names;
        for (const ABTestingDefinition& group : c.groups) {
            // One event is expected per group, in list order, and not just for the deciding one:
            // "B then A" must send B and then A.
            names.push_back(Harbinet::ToString(group.user));
        }
        EXPECT_EQ(TestTypesSent(), names);
    }
    const std::string id = Harbinet::Device::UUIDInKeychain();
    const std::vector<std::string> lines = GroupLines();
    // Three cases with two groups each give six lines. This must be an ASSERT because the lines
    // are indexed next.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "ABTest[Debug][\"" + id + "\"] [t1]:B");
    EXPECT_EQ(lines[1], "ABTest[Debug][\"" + id + "\"] [t2]:A");
}

TEST_F(ABTestTest, GroupsBeforeTheResourceManager_WaitForItsInstallation)
{
    Wake();
    Announce({{"t1", ABTestingUserDefinition::B}});
    // Frames alone must not release the groups, however many pass before the installation.
    Step(3);
    EXPECT_EQ(ABTest::abType, "Null");
    EXPECT_TRUE(TestTypesSent().empty());

    // Another module's installation is not the one awaited.
    ApplicationManager::OnInstallModuleCompleted().Invoke(nullptr);
    Step();
    EXPECT_EQ(ABTest::abType, "Null");

    InstallResourceManager();
    // Gives the waiting component a frame to continue after the installation has completed.
    Step();
    EXPECT_EQ(ABTest::abType, "B");
    EXPECT_EQ(TestTypesSent(), std::vector<std::string>{"B"});
    EXPECT_EQ(RewardConfig::Instance(), content::Resources::Load<RewardConfig>("RewardConfig_B").get());
}

// A component that wakes after the resource manager was installed and the groups were announced (a scene
// loaded later) still applies them, at once.
TEST_F(ABTestTest, WakingAfterBoth_AppliesTheAnnouncedGroupsAtOnce)
{
    InstallResourceManager();
    Announce({{"t1", ABTestingUserDefinition::B}});
    Wake();
    // No frame is stepped after Wake, so the groups must have been applied while the component was
    // waking.
    EXPECT_EQ(ABTest::abType, "B");
    EXPECT_EQ(TestTypesSent(), std::vector<std::string>{"B"});
    ASSERT_NE(SlotsConfig::Instance(), nullptr);
    EXPECT_EQ(SlotsConfig::Instance()->Powers, (std::vector<float>{2, 2, 3, 3, 5}));
}

TEST_F(ABTestTest, ComponentDestroyedWhileWaiting_AppliesNothing)
{
    ABTest* test = Wake();
    Announce({{"t1", ABTestingUserDefinition::B}});
    // The component has heard the groups and is waiting at this point. Without the destruction,
    // the installation below would apply B, as the waiting test above shows.
    engine::Object::Destroy(test->gameObject());
    Step();
    InstallResourceManager();
    // The extra frames leave time for a late application to show up before the checks.
    Step(2);
    EXPECT_EQ(ABTest::abType, "Null");
    EXPECT_TRUE(TestTypesSent().empty());
}

} // namespace
} // namespace BingoGame
