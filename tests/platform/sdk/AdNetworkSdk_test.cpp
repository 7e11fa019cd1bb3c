/*
 * Drives the advert SDK through loading, showing and closing, and compares the callbacks it raises
 * with the expected sequence. The fixture turns each callback into a line of text in events, and
 * Take() hands these over and empties the list, so a check sees just what happened since the
 * previous one. Tests let time pass with Step() for a frame and Run() for a number of seconds. A
 * unit has to be loaded before it is shown, and a show uses that load up.
 */
#include "platform/sdk/AdNetworkSdk.h"

#include "SdkFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScriptedInput.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace sdk::testing {
namespace {

using Events = std::vector<std::string>;

// Subscribes to every callback of both kinds and writes each down as "<kind>.<callback> <unit>".
class AdNetworkTest : public SdkTest
{
protected:
    void SetUp() override
    {
        SdkTest::SetUp();
        AdNetworkSdk& ads = AdNetworkSdk::Instance();
        ads.SetSdkKey("key");
        ads.InitializeSdk();
        Watch("interstitial", ads.Interstitial);
        Watch("rewarded", ads.Rewarded);
        // Subscribed apart from Watch(), which handles the callbacks that both kinds share.
        ads.Rewarded.ReceivedReward += [this](const std::string& unit, const AdReward&, const AdInfo& info) {
            events.push_back("rewarded.reward " + unit);
            infos.push_back(info);
        };
    }

    // The handlers run after Watch() has returned, so they hold copies of kind and name; only the
    // fixture itself is reached by pointer. The two failure handlers leave infos alone, so its
    // entries do not line up with events by index.
    template <class Callbacks> void Watch(const std::string& kind, Callbacks& callbacks)
    {
        const auto info = [this, kind](const std::string& name) {
            return [this, kind, name](const std::string& unit, const AdInfo& ad) {
                events.push_back(kind + "." + name + " " + unit);
                infos.push_back(ad);
            };
        };
        callbacks.Loaded += info("loaded");
        callbacks.Displayed += info("displayed");
        callbacks.Hidden += info("hidden");
        callbacks.Clicked += info("clicked");
        callbacks.RevenuePaid += info("revenue");
        callbacks.LoadFailed += [this, kind](const std::string& unit, const AdError& error) {
            events.push_back(kind + ".loadFailed " + unit + " " + std::to_string(error.code));
        };
        callbacks.DisplayFailed += [this, kind](const std::string& unit, const AdError& error, const AdInfo&) {
            events.push_back(kind + ".displayFailed " + unit + " " + std::to_string(error.code));
        };
    }

    // Leaves infos untouched, which keeps growing until a test clears it.
    Events Take() { return std::exchange(events, {}); }

    // Loads a rewarded advert of "R" and waits until it is ready.
    void LoadRewarded()
    {
        AdNetworkSdk::Instance().LoadRewardedAd("R");
        Run(0.6);
        // A fatal assertion leaves just this helper, not the calling test.
        ASSERT_TRUE(AdNetworkSdk::Instance().IsRewardedAdReady("R"));
        // Drops the events of other units that finished loading meanwhile too, so the caller
        // starts from an empty list.
        Take();
    }

    Events events;
    std::vector<AdInfo> infos;
};

TEST_F(AdNetworkTest, Calls_AreRecordedInOrder_AndTheKeyIsKeptApart)
{
    AdNetworkSdk& ads = AdNetworkSdk::Instance();
    ads.SetHasUserConsent(true);
    ads.SetIsAgeRestrictedUser(false);
    ads.LoadInterstitial("I");
    ads.LoadRewardedAd("R");
    Run(0.6);
    ads.ShowRewardedAd("R", "Double_Reward");
    ads.ShowInterstitial("I", "Game_Over");

    // The first two entries come from SetUp(). SetSdkKey is listed without its argument, while the
    // consent calls carry theirs.
    const std::vector<AdCall> expected{
        {"SetSdkKey", "", "", std::nullopt},
        {"InitializeSdk", "", "", std::nullopt},
        {"SetHasUserConsent", "", "", true},
        {"SetIsAgeRestrictedUser", "", "", false},
        {"LoadInterstitial", "I", "", std::nullopt},
        {"LoadRewardedAd", "R", "", std::nullopt},
        {"ShowRewardedAd", "R", "Double_Reward", std::nullopt},
        {"ShowInterstitial", "I", "Game_Over", std::nullopt},
    };
    EXPECT_EQ(ads.Calls(), expected);
    EXPECT_EQ(ads.SdkKey(), "key");
    EXPECT_EQ(ads.hasUserConsent(), true);
    EXPECT_EQ(ads.isAgeRestrictedUser(), false);
}

TEST_F(AdNetworkTest, Load_CallsBackAfterItsLatency_NeverInsideTheCall)
{
    AdNetworkSdk& ads = AdNetworkSdk::Instance();
    ads.LoadRewardedAd("R");
    EXPECT_TRUE(Take().empty());
    // The load's latency ends between the two checks, after 0.4 and by about 0.6 seconds.
    Run(0.4);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(ads.IsRewardedAdReady("R"));
    Run(0.2);
    EXPECT_EQ(Take(), (Events{"rewarded.loaded R"}));
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].unitId, "R");
    EXPECT_EQ(infos[0].networkName, "AppLovin");
    EXPECT_DOUBLE_EQ(infos[0].revenue, 0.05);
    EXPECT_TRUE(ads.IsRewardedAdReady("R"));

    // A load of a loaded unit reports it again, in a later frame; a failed display reaches the next frame too.
    ads.LoadRewardedAd("R");
    ads.ShowInterstitial("missing", "p");
    EXPECT_TRUE(Take().empty());
    Step();
    // Both reports arrive in one frame, in the order of the calls; -24 is the code for showing a
    // unit that is not loaded.
    EXPECT_EQ(Take(), (Events{"rewarded.loaded R", "interstitial.displayFailed missing -24"}));
}

TEST_F(AdNetworkTest, Rewarded_RewardsAtTheEndOfItsCountDownOnRealTime_ThenHidesWhenClosed)
{
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        AdNetworkSdk& ads = AdNetworkSdk::Instance();
        ads.SetAutoClose(false);
        LoadRewarded();
        // Set after the load, so the wait in LoadRewarded() runs at normal scale in both passes.
        // At scale 0 game time stands still, yet the advert still has to count down.
        engine::Time::SetTimeScale(timeScale);
        ads.ShowRewardedAd("R", "Double_Reward");
        AdOverlay* overlay = ads.Overlay();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->kind(), AdKind::Rewarded);
        EXPECT_EQ(overlay->placement(), "Double_Reward");
        EXPECT_NE(overlay->titleText()->text().find("Double_Reward"), std::string::npos);
        Step();
        EXPECT_EQ(Take(), (Events{"rewarded.displayed R", "rewarded.revenue R"}));
        EXPECT_EQ(infos.back().placement, "Double_Reward");

        Run(9.5);
        EXPECT_TRUE(Take().empty());
        // The reward comes between 9.5 and about 10.1 seconds, so under a second is left here and
        // the text still shows 1, not 0.
        EXPECT_EQ(overlay->countDownText()->text(), "1");
        Run(0.6);
        EXPECT_EQ(Take(), (Events{"rewarded.reward R"}));
        EXPECT_EQ(ads.Overlay(), overlay) << "a rewarded advert waits for the player to close it";

        overlay->closeButton()->onClick().Invoke();
        EXPECT_EQ(ads.Overlay(), nullptr);
        Step();
        EXPECT_EQ(Take(), (Events{"rewarded.hidden R"}));
        engine::Time::SetTimeScale(1.0f);
        infos.clear();
    }
}

TEST_F(AdNetworkTest, Rewarded_ClosedEarly_HidesWithoutReward)
{
    LoadRewarded();
    AdNetworkSdk& ads = AdNetworkSdk::Instance();
    ads.ShowRewardedAd("R", "p");
    Run(3.0);
    EXPECT_EQ(Take(), (Events{"rewarded.displayed R", "rewarded.revenue R"}));
    ads.Overlay()->closeButton()->onClick().Invoke();
    // Runs well past the end of the count-down, so a late reward would show up in the list.
    Run(20.0);
    EXPECT_EQ(Take(), (Events{"rewarded.hidden R"}));
    EXPECT_FALSE(ads.IsRewardedAdReady("R"));
}

TEST_F(AdNetworkTest, AutoClose_EndsEitherKindAtTheEndOfItsCountDown)
{
    AdNetworkSdk& ads = AdNetworkSdk::Instance();
    ads.LoadInterstitial("I");
    // The wait inside the helper also completes the load of I, and its Take() discards that event
    // as well.
    LoadRewarded();
    ads.ShowRewardedAd("R", "p");
    Run(10.2);
    EXPECT_EQ(Take(), (Events{"rewarded.displayed R", "rewarded.revenue R", "rewarded.reward R", "rewarded.hidden R"}));

    // An interstitial ends with its count-down even when the overlay waits for the player.
    ads.SetAutoClose(false);
    ads.ShowInterstitial("I", "Game_Over");
    // An interstitial counts down for a shorter time: it is still showing after 4.8 seconds and
    // over by 5.2.
    Run(4.8);
    EXPECT_EQ(Take(), (Events{"interstitial.displayed I", "interstitial.revenue I"}));
    Run(0.4);
    EXPECT_EQ(Take(), (Events{"interstitial.hidden I"}));
    EXPECT_EQ(ads.Overlay(), nullptr);
}

TEST_F(AdNetworkTest, ScriptedLoads_FillOrFailPerUnit_InTheirOrder)
{
    AdNetworkSdk& ads = AdNetworkSdk::Instance();
    // Scripts queue up per unit, and each load takes the next one. The first load of A fails
    // without delay with code 500 and its second fills after 2.0 seconds; B fills after 1.0. Hence
    // Run(1.1) brings B alone, and one more second brings A.
    ads.ScriptLoad("A", LoadScript::Fail(0.0, 500));
    ads.ScriptLoad("A", LoadScript::Fill(2.0, "Pangle", 0.046, "slot-7"));
    ads.ScriptLoad("B", LoadScript::Fill(1.0, "Mintegral", 0.2));

    ads.LoadRewardedAd("A");
    ads.LoadInterstitial("B");
    Step();
    EXPECT_EQ(Take(), (Events{"rewarded.loadFailed A 500"}));
    ads.LoadRewardedAd("A");
    Run(1.1);
    EXPECT_EQ(Take(), (Events{"interstitial.loaded B"}));
    EXPECT_EQ(infos.back().networkName, "Mintegral");
    Run(1.0);
    EXPECT_EQ(Take(), (Events{"rewarded.loaded A"}));
    EXPECT_EQ(infos.back().networkName, "Pangle");
    EXPECT_EQ(infos.back().networkPlacement, "slot-7");
    EXPECT_DOUBLE_EQ(infos.back().revenue, 0.046);

    // Scripts used up, the settings decide: no fill at all.
    SdkOptions never = options;
    never.mAdFillRate = 0.0f;
    Configure(never);
    ads.LoadRewardedAd("C");
    Run(0.6);
    EXPECT_EQ(Take(), (Events{"rewarded.loadFailed C 204"}));
}

TEST_F(AdNetworkTest, ScriptedShows_EndAsScripted_AndAFailedDisplayIsNeverHidden)
{
    struct Case
    {
        ShowScript script;
        Events expected;
    };
    const Case cases[] = {
        {ShowScript::DisplayRewardHide,
         {"rewarded.displayed R", "rewarded.revenue R", "rewarded.reward R", "rewarded.hidden R"}},
        {ShowScript::DisplayHide, {"rewarded.displayed R", "rewarded.revenue R", "rewarded.hidden R"}},
        {ShowScript::DisplayFailure, {"rewarded.displayFailed R -4205"}},
    };
    AdNetworkSdk& ads = AdNetworkSdk::Instance();
    ads.SetAutoClose(false);
    // Each pass loads again because a show, even a failed one, uses up the load. The failing case
    // comes last, and the unscripted show after the loop then finds R not loaded and gets -24
    // rather than -4205.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.script));
        LoadRewarded();
        ads.ScriptShow("R", c.script);
        ads.ShowRewardedAd("R", "p");
        // Half a second is enough, because a scripted show ends by itself without count-down or
        // click.
        Run(0.5);
        EXPECT_EQ(Take(), c.expected);
        EXPECT_EQ(ads.Overlay(), nullptr);
        Run(20.0);
        EXPECT_TRUE(Take().empty());
    }

    // A show of a unit that is not loaded fails, and nothing follows.
    ads.ShowRewardedAd("R", "p");
    Run(20.0);
    EXPECT_EQ(Take(), (Events{"rewarded.displayFailed R -24"}));
}

TEST_F(AdNetworkTest, Overlay_TakesEveryPointer_AndItsButtonCloses)
{
    engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    engine::GameObject* below = engine::GameObject::Create("game");
    ui::RectTransform::GetOrAdd(*below);
    below->AddComponent<ui::Canvas>()->SetSortingOrder(100);
    below->AddComponent<ui::GraphicRaycaster>();
    engine::GameObject* buttonObject = engine::GameObject::Create("button");
    buttonObject->transform()->SetParent(below->transform(), false);
    ui::RectTransform* rect = ui::RectTransform::GetOrAdd(*buttonObject);
    // Full anchors with no size delta stretch the button over its whole parent, so a click
    // anywhere on the canvas reaches it unless something lies on top.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    buttonObject->AddComponent<ui::Image>();
    int gameClicks = 0;
    buttonObject->AddComponent<ui::Button>()->onClick().AddListener([&gameClicks] { ++gameClicks; });

    // Press and release each get a frame of their own, so the event system meets them as two
    // separate states.
    const auto click = [](engine::Vector2 at) {
        ui::ScriptedInput mouse;
        mouse.Press(at);
        Step();
        mouse.Release();
        Step();
    };
    // Shows that the button works before the overlay exists; without this, an unchanged count
    // later would prove nothing.
    click({400, 300});
    ASSERT_EQ(gameClicks, 1);

    AdNetworkSdk& ads = AdNetworkSdk::Instance();
    ads.SetAutoClose(false);
    LoadRewarded();
    ads.ShowRewardedAd("R", "p");
    Step();
    Take();
    // Both points hit the advert's body, so each counts as a click on the advert; (740, 540)
    // further down lands on its close button.
    click({400, 300});
    click({20, 20});
    Step();
    EXPECT_EQ(gameClicks, 1) << "the advert lets no pointer through";
    EXPECT_EQ(Take(), (Events{"rewarded.clicked R", "rewarded.clicked R"}));

    click({740, 540});
    EXPECT_EQ(ads.Overlay(), nullptr);
    Step();
    EXPECT_EQ(Take(), (Events{"rewarded.hidden R"}));
    click({400, 300});
    EXPECT_EQ(gameClicks, 2);
}

} // namespace
} // namespace sdk::testing
