/*
 * Plugs an AdScreens into AdManager and checks what a request for a rewarded advert leads to: tips
 * under the effects layer and analytics events when no advert is ready, or an immediate payout
 * when both developer switches are on. The last test calls PoolManager directly, which hands out
 * objects either by copying a template or from the framework's ObjectPool. The screens, switches
 * and pools are static state, so TearDown clears them after each test.
 */
#include "game/screens/AdScreens.h"

#include "game/screens/PoolManager.h"
#include "game/screens/RegisterTypes.h"
#include "game/screens/TestManager.h"
#include "game/screens/TransManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "services/AdManager.h"
#include "tests/services/EventTrackingFixture.h"
#include "vantel/core/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace BingoGame {
namespace {

class AdScreensTest : public Harbinet::testing::EventTrackingTest
{
protected:
    void SetUp() override
    {
        EventTrackingTest::SetUp();
        Screens::RegisterTypes(engine::TypeRegistry::Main());
        AdManager::SetScreens(std::make_shared<AdScreens>());
    }

    void TearDown() override
    {
        AdManager::SetScreens(nullptr);
        // The switch test ends with both switches on. Left that way, a later request would pay out
        // at once instead of reporting a missing advert.
        TestManager::isTestGame = false;
        TestManager::isSkipAd = false;
        QX::Vantel::ObjectPool::Dispose();
        EventTrackingTest::TearDown();
    }

    // Joins name and active state into one string per direct child of the layer, so a single
    // comparison covers the number, order and visibility of the tips.
    static std::vector<std::string> Tips()
    {
        std::vector<std::string> tips;
        engine::Transform* layer = TransManager::Instance()->EffectsTrans.get();
        for (int i = 0; i < layer->childCount(); ++i) {
            engine::GameObject* tip = layer->GetChild(i)->gameObject();
            tips.push_back(tip->name() + (tip->activeSelf() ? " active" : " inactive"));
        }
        return tips;
    }

    // The events the MV network's SDK logged, as the event name and its parameters' JSON.
    static std::vector<std::string> Events()
    {
        std::vector<std::string> events;
        for (const sdk::SdkRecord& record : sdk::AnalyticsLog::Instance().Records("MV")) {
            if (record.call == "logEvent") {
                events.push_back(record.args["eventName"].get<std::string>());
            }
        }
        return events;
    }
};

TEST_F(AdScreensTest, NoAdvertReady_ReportsThroughTheAnalyticsEntryAndShowsTheTipUnderTheEffectsLayer)
{
    const std::vector<std::string> keys{"param1", "param2"};
    // The second list stays empty while the events are looked for in the MV records, so the first
    // list is the one that serves that network.
    Tracking({Entry("try_imp_video", "", nlohmann::json::array(), keys),
              Entry("video_not_ready", "", nlohmann::json::array(), keys)},
             {}, false);
    AdManager::PlayRewardAd(AdManager::AdPoint::BuyGateCard, {});
    AdManager::ShowRewardpopup();
    // Two requests leave two tips side by side; the second does not replace or reuse the first.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Popup_RewordUnAvailableTip(Clone) active",
                                                "Popup_RewordUnAvailableTip(Clone) active"}));
    const std::vector<std::string> events = Events();
    // Searches for the names instead of comparing the whole list, so other events and their order
    // do not matter.
    EXPECT_NE(std::find(events.begin(), events.end(), "try_imp_video"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "video_not_ready"), events.end());
}

TEST_F(AdScreensTest, DontLookAd_NeedsBothDeveloperSwitches)
{
    // The full truth table of the two switches: only the row with both on skips the advert.
    const struct
    {
        bool testGame;
        bool skipAd;
        bool dontLookAd;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        // The booleans print as digits, so a failure in the second row is traced as "10".
        SCOPED_TRACE(std::to_string(c.testGame) + std::to_string(c.skipAd));
        TestManager::isTestGame = c.testGame;
        TestManager::isSkipAd = c.skipAd;
        // A fresh instance gives the answer, which shows that it depends on the static switches
        // and not on the object registered in SetUp.
        EXPECT_EQ(AdScreens().DontLookAd(), c.dontLookAd);
        bool paid = false;
        AdManager::PlayRewardAd("slots", [&paid] { paid = true; });
        // The flag is read right after the call, so the payout has to happen inside PlayRewardAd,
        // without a frame in between.
        EXPECT_EQ(paid, c.dontLookAd);
    }
}

TEST_F(AdScreensTest, PoolSpawn_CopiesTheTemplateOrTakesFromTheFrameworkPool)
{
    engine::Transform* parent = engine::GameObject::Create("Parent")->transform();
    engine::GameObject* own = engine::GameObject::Create("OwnTip");
    // The template is inactive, yet its copy is expected to be active, so Spawn has to switch the
    // copy on.
    own->SetActive(false);
    PoolManager::Instance()->SetTemplate(PoolType::Popup_RewordUnAvailableTip, own);
    engine::GameObject* copy = PoolManager::Spawn(PoolType::Popup_RewordUnAvailableTip, false, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "OwnTip(Clone)");
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), parent);

    // With true, only the framework pool is asked. The template set above is no fallback, and a
    // missing pool yields null.
    EXPECT_EQ(PoolManager::Spawn(PoolType::Popup_RewordUnAvailableTip, true, parent), nullptr)
        << "no framework pool of that name";
    engine::GameObject* pooled = engine::GameObject::Create("PooledTip");
    // The pool's name must equal the PoolType's name, since that is how Spawn finds it.
    QX::Vantel::ObjectPool::AddPool(pooled, "Popup_RewordUnAvailableTip");
    engine::GameObject* taken = PoolManager::Spawn(PoolType::Popup_RewordUnAvailableTip, true, parent);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->transform()->parent(), parent);
}

} // namespace
} // namespace BingoGame
