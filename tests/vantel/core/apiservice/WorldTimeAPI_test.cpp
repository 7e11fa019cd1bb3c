/*
 * Checks the scene component that keeps a network clock: a single instance, a fetch at start, a
 * retry every ten seconds until an answer comes, and the device clock as its source until then.
 * Tests add the component to a new object, step a frame so that it starts, and move virtual time
 * in small frames with requests settled after each. Request counts show when the timer fired and
 * when it stopped.
 */
#include "vantel/core/apiservice/WorldTimeAPI.h"

#include "tests/vantel/core/WebServiceFixture.h"
#include "platform/base/ClockScope.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "vantel/core/apiservice/WorldTimeService.h"

namespace QX::Vantel::testing {
namespace {

using Reply = support::LocalHttpServer::Reply;

class WorldTimeAPITest : public WebServiceTest
{
protected:
    // A scene object carrying a network clock; it wakes at once and starts with the next frame.
    static WorldTimeAPI* AddClock(const std::string& name)
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        return go->AddComponent<WorldTimeAPI>();
    }

    // Moves virtual time, letting each fetch that went out get its answer before the next frame.
    void AdvanceServed(double seconds, double frame = 0.25)
    {
        for (double done = 0.0; done < seconds - 1e-9; done += frame) {
            engine::Loop::Step(frame);
            // Settling steps only zero-length frames, so virtual time moves by exactly `frame` per
            // round and an answer is handled at the time its request went out.
            SettleRequests();
        }
    }
};

TEST_F(WorldTimeAPITest, Awake_SecondClock_DestroysItsOwnObjectAndTheFirstKeepsAnswering)
{
    server.Route("GET", APIService::WorldTimeService::kPath, Reply{200, R"({"datetime":"2024-05-06T07:08:09Z"})"});
    WorldTimeAPI* first = AddClock("first");
    // The reference turns empty once the object is destroyed, so it can still be tested
    // afterwards, which a plain pointer could not.
    engine::Ref<engine::GameObject> second(AddClock("second")->gameObject());
    EXPECT_EQ(WorldTimeAPI::Instance(), first);
    engine::Loop::Step(0.0);
    EXPECT_FALSE(second) << "the duplicate's object is gone";
    ASSERT_TRUE(PumpUntil([&] { return first->IsTimeLodaed(); }));
    EXPECT_EQ(WorldTimeAPI::Instance(), first);
    EXPECT_EQ(server.RequestCount(), 1u) << "the duplicate never fetched";
}

TEST_F(WorldTimeAPITest, Fetch_WithoutAnAnswer_RetriesEveryTenSecondsAndFollowsTheDeviceClock)
{
    base::ClockScope clock(base::DateTime(2024, 5, 8, 12, 0, 0, base::DateTimeKind::Utc));
    server.Route("GET", APIService::WorldTimeService::kPath,
                 std::vector<Reply>{Reply{503, "down"}, Reply{200, "<html>"}, Reply{503, "down"}});
    WorldTimeAPI* api = AddClock("clock");
    const base::DateTime created = base::DateTime::Now();
    engine::Loop::Step(0.0);
    SettleRequests();
    AdvanceServed(25.0);
    // Requests fall at 0, 10 and 20 s; the fourth would be due at 30 s, beyond the 25 s stepped.
    EXPECT_EQ(server.RequestCount(), 3u) << "at start, after 10 s and after 20 s";
    EXPECT_FALSE(api->IsTimeLodaed());
    // Without an answer, the time is the device clock's reading at creation plus the 25 s of
    // stepped frames.
    EXPECT_EQ(api->GetCurrentDateTime(), created.AddSeconds(25.0));
    // Only the 200 reply with an unreadable body is logged; the two 503 replies are retried
    // silently.
    EXPECT_EQ(Messages(engine::LogType::Exception).size(), 1u) << "the unreadable answer is reported";
}

TEST_F(WorldTimeAPITest, Fetch_AfterAnAnswer_StopsAskingAndAdvancesWithRealTimeWhateverTheTimeScale)
{
    server.Route("GET", APIService::WorldTimeService::kPath,
                 std::vector<Reply>{Reply{500, "busy"}, Reply{200, R"({"datetime":"2030-01-02T03:04:05.9+09:00"})"}});
    WorldTimeAPI* api = AddClock("clock");
    engine::Loop::Step(0.0);
    SettleRequests();
    // The first request failed with 500, so the retry falls on the last frame of these ten seconds
    // and no time has yet been added to the answer.
    AdvanceServed(10.0);
    ASSERT_TRUE(PumpUntil([&] { return api->IsTimeLodaed(); }));
    EXPECT_EQ(api->GetCurrentDateTime(), base::DateTime(2030, 1, 2, 3, 4, 5));

    engine::Time::SetTimeScale(0.0f);
    AdvanceServed(2.0);
    EXPECT_EQ(api->GetCurrentDateTime(), base::DateTime(2030, 1, 2, 3, 4, 7));
    engine::Time::SetTimeScale(1.0f);
    // Forty seconds would hold four more retry periods, so a timer still running would raise the
    // count above two.
    AdvanceServed(40.0);
    EXPECT_EQ(server.RequestCount(), 2u) << "the timer ended after the answer";
}

} // namespace
} // namespace QX::Vantel::testing
