/*
 * Runs the advert module against a local backend to check two values it fetches: the switch that
 * turns the wait window on or off, and the revenue threshold. A test scripts the replies, calls
 * Start() and steps frames until the notifications show up in the shared events list. Both values
 * are also kept in PlayerPrefs, so the tests reset the loop and start the module again to see the
 * stored value take effect.
 */
#include "platform/base/Culture.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/Advertising.h"
#include "tests/services/AdvertisingFixture.h"
#include "tests/support/LocalBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Harbinet::testing {
namespace {

using support::BackendRoute;
using support::LocalBackend;

// The wait window's switch and the revenue threshold, asked of a local backend.
class AdvertisingBackendTest : public AdvertisingTest
{
protected:
    // Starts the module; the switch's events go to events.
    void Start(const nlohmann::json& members)
    {
        // Settings, client and subscriptions all have to be in place before StartModule(), which
        // already steps the loop; a notification raised during that step would be lost to a later
        // subscriber.
        WriteAdSettings(members);
        RegisterAppLovin();
        Advertising::OnReceivedServerActivePopWaitingAdWindowState().Subscribe(
            [this](bool on) { events.push_back(on ? "received on" : "received off"); });
        Advertising::OnRequestServerActivePopWaitingAdWindowStateFailed().Subscribe(
            [this] { events.push_back("failed"); });
        Advertising::StartRequestAdRevenueStandards().Subscribe([this] { events.push_back("asking threshold"); });
        Advertising::ReceiveAdRevenueStandards().Subscribe(
            [this](double value) { events.push_back("threshold " + std::to_string(value)); });
        StartModule();
    }
    // Whether a request now opens the wait window (which then runs out).
    bool WindowOpens()
    {
        // The client has no advert ready, so the request answers false with or without a window;
        // only the notification count tells the two apart. The 31 seconds outlast the window, so
        // it is not still open for what follows.
        int opened = 0;
        Advertising::StartAdsCacheLoading().Subscribe([&opened] { ++opened; });
        EXPECT_FALSE(Advertising::IsRewardedAdReady());
        Run(31, 0.25);
        return opened == 1;
    }

    LocalBackend backend;
    std::vector<std::string> events;
};

TEST_F(AdvertisingBackendTest, Switch_IsAskedOncePerStart_AndKeptForTheNextStart)
{
    // A reply falls into one of three groups. A readable adFill is stored and reported, and only 1
    // means on, so 3 is stored but reported as off. JSON without a usable number changes nothing
    // and raises no event. A failed request or a body that is not JSON raises "failed". In the
    // last two groups the prior 5 stays, and as 5 is not 1 either, no window opens.
    struct Case
    {
        const char* name;
        std::optional<LocalBackend::Reply> reply;
        std::string url; // the backend's route when empty
        std::vector<std::string> events;
        int stored; // under "RequestServerActiveState" afterwards; the prior value is 5
        bool window;
    } cases[] = {
        {"off", LocalBackend::Json(R"({"data":{"adFill":"0"}})"), "", {"received off"}, 0, false},
        {"on", LocalBackend::Json(R"({"code":"200","data":{"adFill":"1"}})"), "", {"received on"}, 1, true},
        {"on as a number", LocalBackend::Json(R"({"data":{"adFill":1}})"), "", {"received on"}, 1, true},
        {"other value", LocalBackend::Json(R"({"data":{"adFill":"3"}})"), "", {"received off"}, 3, false},
        {"not a number", LocalBackend::Json(R"({"data":{"adFill":"on"}})"), "", {}, 5, false},
        {"no data", LocalBackend::Json(R"({"code":"500"})"), "", {}, 5, false},
        {"server error", LocalBackend::Json(R"({"data":{"adFill":"1"}})", 500), "", {"failed"}, 5, false},
        {"not JSON", LocalBackend::Json("<html>"), "", {"failed"}, 5, false},
        {"dropped", LocalBackend::Dropped(), "", {"failed"}, 5, false},
        {"plain http off this machine", std::nullopt, "http://192.0.2.1/ad/fill-switch", {"failed"}, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Loop::Reset();
        RuntimeHelper::Init();
        events.clear();
        // The backend outlives the cases and its request list keeps growing, so the expectation is
        // relative: the first case goes from 0 to 1, while the plain http case starts at 9 and
        // must stay there, since the module refuses that address without sending.
        const std::size_t before = backend.Requests(BackendRoute::WaitWindowSwitch).size();
        if (c.reply) {
            backend.Script(BackendRoute::WaitWindowSwitch, *c.reply);
        }
        // No reply in the table carries a 5, so finding it afterwards proves that nothing was
        // written. It has to be set before Start(), as the module may read it while starting.
        engine::PlayerPrefs::SetInt(Advertising::kServerActiveStateKey, 5);
        Start({{"mRequestServerActiveState", true},
               {"mRequestServerActiveStateUrl", c.url.empty() ? backend.Url(BackendRoute::WaitWindowSwitch) : c.url}});
        const std::size_t expectedRequests = before + (c.url.empty() ? 1 : 0);
        // Cases that expect no event have only the request's arrival at the backend to wait for.
        // The 20 further steps give the reply time to be handled and an unwanted event time to
        // appear.
        ASSERT_TRUE(StepUntil([&] {
            return !events.empty() ||
                   (c.events.empty() && backend.Requests(BackendRoute::WaitWindowSwitch).size() == expectedRequests);
        }));
        Step(20);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Advertising::kServerActiveStateKey), c.stored);
        EXPECT_EQ(WindowOpens(), c.window);
        const std::vector<LocalBackend::Request> requests = backend.Requests(BackendRoute::WaitWindowSwitch);
        ASSERT_EQ(requests.size(), expectedRequests) << "asked once";
        if (c.url.empty()) {
            EXPECT_EQ(LocalBackend::FieldNames(requests.back()), (std::vector<std::string>{"packageName", "version"}));
        }
    }

    // The next start without a request uses the stored switch; so does one whose address is empty.
    for (const char* url : {"none", ""}) {
        SCOPED_TRACE(url);
        engine::Loop::Reset();
        RuntimeHelper::Init();
        events.clear();
        // Without a stored value the switch counts as on, so a window that stays shut proves this
        // 0 was used, and that the failure for the empty address left it alone.
        engine::PlayerPrefs::SetInt(Advertising::kServerActiveStateKey, 0);
        Start(std::string(url) == "none"
                  ? nlohmann::json::object()
                  : nlohmann::json{{"mRequestServerActiveState", true}, {"mRequestServerActiveStateUrl", ""}});
        Step(5);
        EXPECT_EQ(events, std::string(url) == "none" ? std::vector<std::string>{} : std::vector<std::string>{"failed"});
        EXPECT_FALSE(WindowOpens());
    }
}

TEST_F(AdvertisingBackendTest, Threshold_IsReadInTheInvariantCulture_AndAskedEveryMinuteUntilARequestFails)
{
    // German writes the decimal separator as a comma, so reading or storing with the current
    // culture would garble "45.5" or store "12,25". The scope covers the restart at the end as
    // well.
    const base::CultureScope comma(base::Culture::DeDE());
    // The replies are used up in order, one per request: a number as text, an unreadable text, a
    // plain number and a server error.
    backend.Script(BackendRoute::RevenueThreshold,
                   std::vector<LocalBackend::Reply>{LocalBackend::Json(R"({"data":{"adRevenueStandards":"45.5"}})"),
                                                    LocalBackend::Json(R"({"data":{"adRevenueStandards":"many"}})"),
                                                    LocalBackend::Json(R"({"data":{"adRevenueStandards":12.25}})"),
                                                    LocalBackend::Json("{}", 503)});
    engine::PlayerPrefs::SetString(Advertising::kAdRevenueStandardsKey, "30.5");
    Start({{"mRequestAdRevenueStandardsServerUrl", backend.Url(BackendRoute::RevenueThreshold)}});
    EXPECT_DOUBLE_EQ(Advertising::AdRevenueStandards(), 30.5) << "the stored threshold, at once";

    const auto requests = [this] { return backend.Requests(BackendRoute::RevenueThreshold).size(); };
    ASSERT_TRUE(StepUntil([this] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"asking threshold", "threshold 45.500000"}));
    EXPECT_DOUBLE_EQ(Advertising::AdRevenueStandards(), 45.5);
    EXPECT_EQ(engine::PlayerPrefs::GetString(Advertising::kAdRevenueStandardsKey), "45.5");

    // The first 59 seconds stay short of the minute and the next 1.5 go past it, which brackets
    // the repeat between them. StepUntil then waits for the request to reach the backend.
    Run(59, 0.25);
    EXPECT_EQ(requests(), 1u);
    Run(1.5, 0.25);
    ASSERT_TRUE(StepUntil([&] { return requests() == 2; }));
    Step(20);
    EXPECT_DOUBLE_EQ(Advertising::AdRevenueStandards(), 45.5) << "a text that is not a number changes nothing";

    Run(60.5, 0.25);
    // Five events are the first pair, a lone "asking threshold" for the unreadable reply, and the
    // pair for 12.25. The unreadable reply therefore did not stop the loop.
    ASSERT_TRUE(StepUntil([this] { return events.size() == 5; }));
    EXPECT_DOUBLE_EQ(Advertising::AdRevenueStandards(), 12.25);
    EXPECT_EQ(engine::PlayerPrefs::GetString(Advertising::kAdRevenueStandardsKey), "12.25");

    Run(60.5, 0.25);
    ASSERT_TRUE(StepUntil([&] { return requests() == 4; }));
    Step(20);
    // Three more minutes would bring about three more requests if the loop were still running
    // after the 503.
    Run(180, 0.25);
    Step(20);
    EXPECT_EQ(requests(), 4u) << "the loop ends at the first failure";
    EXPECT_DOUBLE_EQ(Advertising::AdRevenueStandards(), 12.25);
    EXPECT_EQ(LocalBackend::FieldNames(backend.Requests(BackendRoute::RevenueThreshold)[0]),
              (std::vector<std::string>{"packageName", "version"}));

    // The next start reads what was stored, in the invariant culture.
    engine::Loop::Reset();
    RuntimeHelper::Init();
    events.clear();
    Start(nlohmann::json::object());
    EXPECT_DOUBLE_EQ(Advertising::AdRevenueStandards(), 12.25);
    Step(5);
    EXPECT_TRUE(events.empty()) << "no address: nothing asked";
}

} // namespace
} // namespace Harbinet::testing
