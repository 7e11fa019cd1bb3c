/*
 * Drives the AppsFlyer calls through a listener that notes each notice and its thread, with the
 * conversion's outcome, data and delay taken from the SDK settings. Start writes those settings,
 * then calls initSDK and startSDK; a worker thread delivers to the listener, so tests wait on a
 * condition variable rather than step frames. Shutdown is checked through elapsed time and the
 * listener's reference count. The last test reads the shared analytics log, the event file and the
 * stored id instead.
 */
#include "platform/sdk/AppsFlyer.h"

#include "SdkFixture.h"
#include "platform/sdk/Facebook.h"

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sdk::testing {
namespace {

using namespace std::chrono_literals;

// Writes down what arrives, with the thread it arrived on.
class Listener final : public IConversionListener
{
public:
    void onConversionDataSuccess(const std::string& data) override { Note("success " + data); }
    void onConversionDataFail(const std::string& error) override { Note("fail " + error); }

    // What has arrived once `count` notices came or the wait ran out.
    std::vector<std::string> WaitFor(std::size_t count, std::chrono::milliseconds limit = 5s)
    {
        // The predicate is checked under the lock before waiting, so a notice that came earlier is
        // not missed. On a timeout the notices so far are returned, which lets callers assert that
        // nothing arrived.
        std::unique_lock lock(m_mutex);
        m_arrived.wait_for(lock, limit, [&] { return m_notices.size() >= count; });
        return m_notices;
    }

    // Filled under the mutex but read without it: read it only after WaitFor has returned the
    // notice and while no other delivery is due.
    std::vector<std::thread::id> threads;

private:
    void Note(std::string notice)
    {
        std::lock_guard lock(m_mutex);
        m_notices.push_back(std::move(notice));
        // Pushed under the same lock as the notice, so threads[i] belongs to the i-th notice and
        // is in place once WaitFor sees it.
        threads.push_back(std::this_thread::get_id());
        m_arrived.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<std::string> m_notices;
};

class AppsFlyerTest : public SdkTest
{
protected:
    // The settings go in before initSDK and startSDK, so both run under the outcome and delay
    // asked for. Configure also stores them in the fixture's options, so a second Start builds on
    // the first one's values.
    void Start(ConversionOutcome outcome, float delay)
    {
        SdkOptions changed = options;
        changed.mConversionOutcome = static_cast<int32_t>(outcome);
        changed.mConversionData = R"({"af_status":"Non-organic","media_source":"ads"})";
        changed.mConversionError = "no attribution";
        changed.mConversionDelay = delay;
        Configure(changed);
        AppsFlyer::initSDK("dev-key", "com.qx.bingo", listener);
        AppsFlyer::startSDK();
    }

    // Shared ownership lets the tests read from use_count() who still holds the listener; this
    // member accounts for one.
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(AppsFlyerTest, Conversion_ArrivesOnTheSdksThread_AfterItsDelay)
{
    // Taken before Start, so the span measured below covers the whole delay; a later reading could
    // come out under 200 ms in a correct run.
    const auto started = std::chrono::steady_clock::now();
    Start(ConversionOutcome::Success, 0.2f);
    EXPECT_TRUE(listener->WaitFor(1, 100ms).empty()) << "nothing before the delay";
    const std::vector<std::string> notices = listener->WaitFor(1);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 200ms);
    EXPECT_EQ(notices, (std::vector<std::string>{R"(success {"af_status":"Non-organic","media_source":"ads"})"}));
    ASSERT_EQ(listener->threads.size(), 1u);
    EXPECT_NE(listener->threads[0], std::this_thread::get_id());

    // Every start delivers again.
    AppsFlyer::startSDK();
    // The count is cumulative: the first start's notice is still in the list, so the second
    // delivery makes two.
    EXPECT_EQ(listener->WaitFor(2).size(), 2u);
    EXPECT_EQ(AppsFlyer::InitCount(), 1);
    EXPECT_EQ(AppsFlyer::StartCount(), 2);
}

TEST_F(AppsFlyerTest, Outcome_FollowsTheSettings_NoneDeliversNothing)
{
    Start(ConversionOutcome::Failure, 0.0f);
    EXPECT_EQ(listener->WaitFor(1), (std::vector<std::string>{"fail no attribution"}));

    // Ends the first run before the listener is replaced, so the old one gets nothing more and the
    // delivered count starts again from 0.
    AppsFlyer::Reset();
    listener = std::make_shared<Listener>();
    Start(ConversionOutcome::None, 0.0f);
    // Absence shows only by letting the wait run out, so a passing run spends the full 300 ms
    // here.
    EXPECT_TRUE(listener->WaitFor(1, 300ms).empty());
    EXPECT_EQ(AppsFlyer::DeliveredCount(), 0);
}

TEST_F(AppsFlyerTest, Reset_JoinsTheWorker_AndDropsADeliveryStillWaiting)
{
    // 30 s is far above the 2 s limit below, so a Reset that sat out the delay would fail the time
    // check.
    Start(ConversionOutcome::Success, 30.0f);
    const auto before = std::chrono::steady_clock::now();
    AppsFlyer::Reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    EXPECT_EQ(AppsFlyer::DeliveredCount(), 0);
    EXPECT_EQ(listener.use_count(), 1) << "the SDK let go of the listener";
}

TEST_F(AppsFlyerTest, Quitting_JoinsTheWorker)
{
    Start(ConversionOutcome::Success, 30.0f);
    // Unlike Reset, quitting leaves the SDK its listener: the count is 2 here, the fixture's and
    // the SDK's, against 1 after Reset.
    engine::Application::NotifyQuitting();
    EXPECT_EQ(listener.use_count(), 2) << "the pending delivery was dropped; only the SDK holds the listener";
    EXPECT_EQ(AppsFlyer::DeliveredCount(), 0);
}

TEST_F(AppsFlyerTest, Calls_AreRecordedInOrder_EventsAlsoInTheFile_AndTheIdIsKept)
{
    AppsFlyer::initSDK("dev-key", "com.qx.bingo", nullptr);
    AppsFlyer::setCustomerUserId("mv-user");
    AppsFlyer::setAdditionalData({{"user_group", "t1:B"}});
    AppsFlyer::startSDK();
    AppsFlyer::sendEvent("D1RR-US", {{"d1rr", "user"}});
    Facebook::Init();

    std::vector<std::string> calls;
    // Records() without a name spans the SDKs, so the Facebook call shows its place in one common
    // order. RecordedCalls filters by SDK and could not show that.
    for (const SdkRecord& record : AnalyticsLog::Instance().Records()) {
        calls.push_back(record.sdk + "." + record.call + " " + record.args.dump());
    }
    EXPECT_EQ(calls, (std::vector<std::string>{
                         R"(AppsFlyer.initSDK {"appId":"com.qx.bingo","listener":false})",
                         R"(AppsFlyer.setCustomerUserId {"id":"mv-user"})",
                         R"(AppsFlyer.setAdditionalData {"data":{"user_group":"t1:B"}})",
                         R"(AppsFlyer.startSDK {})",
                         R"(AppsFlyer.sendEvent {"eventName":"D1RR-US","eventValues":{"d1rr":"user"}})",
                         R"(Facebook.init {})",
                     }));
    EXPECT_EQ(Facebook::InitCount(), 1);

    std::ifstream file(AnalyticsLog::FileOf("AppsFlyer"));
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(nlohmann::json::parse(line)["call"], "sendEvent");
    EXPECT_FALSE(std::getline(file, line)) << "only events go to the file";

    // The installation's id is made once and read back on a later start.
    const std::string id = AppsFlyer::getAppsFlyerId();
    // Checked first, because two empty ids would also compare equal below.
    EXPECT_FALSE(id.empty());
    // The reset plays the part of a restart, while the scratch data folder lives on until the
    // fixture is destroyed.
    engine::Loop::Reset();
    EXPECT_EQ(AppsFlyer::getAppsFlyerId(), id);
}

} // namespace
} // namespace sdk::testing
