/*
 * Checks how the web-service module reads its settings and registers and starts the listed
 * services, and how the world-time and country services request, retry, time out and parse. Tests
 * give the local server its replies, pump zero-length frames until a request or an answer arrives,
 * and advance virtual time separately to drive the retry delay and the timeout. The server's
 * request count is the main evidence, since it shows missing as well as surplus requests. The
 * final test parses texts directly, without engine or server.
 */
#include "vantel/core/apiservice/APIServiceManager.h"

#include "tests/vantel/core/WebServiceFixture.h"
#include "platform/engine/Time.h"
#include "vantel/core/apiservice/ISOCodeService.h"
#include "vantel/core/apiservice/WorldTimeService.h"

namespace QX::Vantel::testing {
namespace {

using APIService::APIServiceManager;
using APIService::ISOCodeService;
using APIService::WorldTimeService;
using Reply = support::LocalHttpServer::Reply;

// Full dotted type names, as the settings spell them: the manager goes into the engine's module
// list, the two services into the web-service settings.
constexpr const char* kManager = "QX.Vantel.APIService.APIServiceManager";
constexpr const char* kWorldTime = "QX.Vantel.APIService.WorldTimeService";
constexpr const char* kISOCode = "QX.Vantel.APIService.ISOCodeService";

Reply Json(std::string body, int status = 200)
{
    return Reply{status, std::move(body), "application/json"};
}

class APIServiceManagerTest : public WebServiceTest
{
protected:
    // Installs the web-service module through the host; true when it was installed.
    bool InstallManager()
    {
        // The service settings must be in place before this call, because Init installs the module
        // from them. The fixture's set-up has already written an empty list, so a test without its
        // own settings still installs.
        PutEngineConfig({kManager});
        ApplicationManager::Init();
        return ApplicationManager::GetModule<APIServiceManager>() != nullptr;
    }
};

TEST_F(APIServiceManagerTest, Install_StartsConfiguredServicesInOrderWithoutWaitingAndBothGetTheirData)
{
    server.Route("GET", WorldTimeService::kPath,
                 Json(R"({"abbreviation":"CEST","datetime":"2024-05-06T07:08:09.123456+02:00"})"));
    server.Route("GET", ISOCodeService::kPath, Json(R"({"iso_code":"DE","country":"Germany"})"));
    PutServiceConfig({kWorldTime, kISOCode});

    ASSERT_TRUE(InstallManager()) << "installation does not wait for any answer";
    const auto time = APIServiceManager::GetService<WorldTimeService>();
    const auto country = APIServiceManager::GetService<ISOCodeService>();
    ASSERT_TRUE(time && country);
    // No frame has been stepped since installation, so no answer can have been processed yet;
    // until then the world time reads as MinValue.
    EXPECT_FALSE(APIServiceManager::IsServiceAvailable<WorldTimeService>());
    EXPECT_EQ(WorldTimeService::GetCurrentRealDateTime(), base::DateTime::MinValue);
    int raised = 0;
    // The handler is added before the first frame is pumped, so it cannot miss the one event it
    // counts.
    country->AddOnServiceAvailable([&raised] { ++raised; });

    ASSERT_TRUE(PumpUntil([] {
        return APIServiceManager::IsServiceAvailable<WorldTimeService>() &&
               APIServiceManager::IsServiceAvailable<ISOCodeService>();
    }));
    EXPECT_EQ(country->ISOCode(), "DE");
    EXPECT_EQ(raised, 1);
    // The stated wall clock is kept: the +02:00 offset is not applied and the fraction .123456 is
    // dropped. Pumping moves no virtual time, so nothing has been added to it yet.
    EXPECT_EQ(WorldTimeService::GetCurrentRealDateTime(), base::DateTime(2024, 5, 6, 7, 8, 9));

    // Real time moves the world time on, also while the game stands still.
    engine::Time::SetTimeScale(0.0f);
    engine::Loop::Step(0.25);
    engine::Loop::Step(0.25);
    // Two frames of 0.25 s add 500 ms even at time scale zero.
    EXPECT_EQ(WorldTimeService::GetCurrentRealDateTime(), base::DateTime(2024, 5, 6, 7, 8, 9, 500));
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(APIServiceManagerTest, Install_BrokenSettings_FailsTheModulesInitialisation)
{
    struct Case
    {
        const char* name;
        std::optional<std::vector<std::string>> services; // nothing: no settings asset at all
    };
    // In the second case a valid service stands before the empty entry, so one good name does not
    // save the list. The third names a settings class, which is no service.
    const Case cases[] = {
        {"no settings asset", std::nullopt},
        {"an empty entry", std::vector<std::string>{kISOCode, ""}},
        {"a name that is no service", std::vector<std::string>{"QX.Vantel.Config.APIServiceConfig"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has to start with no module, no loaded asset and no file. The set-up has
        // written an empty list, which is valid and would let the first case install.
        ApplicationManager::Reset();
        content::Resources::UnloadAll();
        std::filesystem::remove(builtIn() / "APIServiceConfig.json");
        if (c.services) {
            PutServiceConfig(*c.services);
        }
        EXPECT_FALSE(InstallManager());
    }
}

TEST_F(APIServiceManagerTest, Install_NoServicesConfigured_CompletesAtOnceAndStartsNothing)
{
    ASSERT_TRUE(InstallManager());
    EXPECT_EQ(APIServiceManager::GetService<ISOCodeService>(), nullptr);
    EXPECT_FALSE(APIServiceManager::IsServiceAvailable<ISOCodeService>());
    // Two seconds is more than the 1.5 s between requests, so a service started by mistake would
    // have had time to show itself.
    Advance(2.0);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(APIServiceManagerTest, Registry_CreatesOnDemandOnceAndMatchesExactTypesOnly)
{
    const auto first = APIServiceManager::GetServiceAndCreateIfNull<ISOCodeService>();
    const auto second = APIServiceManager::GetServiceAndCreateIfNull<ISOCodeService>();
    EXPECT_EQ(first, second);
    EXPECT_EQ(APIServiceManager::GetService<ISOCodeService>(), first);
    // The lookup compares exact types: the registered country service is not found through its
    // base class.
    EXPECT_EQ(APIServiceManager::GetService<APIService::AbstractAPIService>(), nullptr) << "a base type";
    EXPECT_EQ(APIServiceManager::GetService<WorldTimeService>(), nullptr);
    Advance(1.0);
    EXPECT_EQ(server.RequestCount(), 0u) << "a service made on demand is not started";
}

TEST_F(APIServiceManagerTest, Start_UnansweredAddress_MakesSixRequestsThenStaysUnavailable)
{
    // This single reply serves all the requests of the test, so every attempt fails.
    server.Route("GET", ISOCodeService::kPath, Json("{}", 503));
    PutServiceConfig({kISOCode});
    ASSERT_TRUE(InstallManager());
    for (std::size_t request = 1; request <= 6; ++request) {
        SCOPED_TRACE(request);
        ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == request; }));
        // The failed answer has to be processed before time moves, because the 1.5 s delay runs
        // from there. After 1.4 s no new request may be out; the further 0.2 s makes 1.6 s and
        // lets the next one go.
        ASSERT_TRUE(SettleRequests());
        Advance(1.4);
        EXPECT_EQ(server.RequestCount(), request) << "the next request waits 1.5 s";
        Advance(0.2);
    }
    // Ten seconds would hold six more delays of 1.5 s, so a seventh request would be noticed.
    Advance(10.0);
    SettleRequests();
    EXPECT_EQ(server.RequestCount(), 6u);
    EXPECT_FALSE(APIServiceManager::IsServiceAvailable<ISOCodeService>());
}

TEST_F(APIServiceManagerTest, Start_MalformedTimeAnswer_CountsAsFailedRequestAndRetries)
{
    // The replies are served in order: no JSON at all, JSON without a datetime, a datetime without
    // a time of day, and at last a usable one.
    server.Route("GET", WorldTimeService::kPath,
                 std::vector<Reply>{Json("<html>"), Json(R"({"utc_offset":"+00:00"})"),
                                    Json(R"({"datetime":"2024-05-06 no time"})"),
                                    Json(R"({"datetime":"2030-01-02T03:04:05Z"})")});
    PutServiceConfig({kWorldTime});
    ASSERT_TRUE(InstallManager());
    for (std::size_t request = 1; request <= 3; ++request) {
        ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == request; }));
        ASSERT_TRUE(SettleRequests());
        EXPECT_FALSE(APIServiceManager::IsServiceAvailable<WorldTimeService>());
        Advance(1.6);
    }
    ASSERT_TRUE(PumpUntil([] { return APIServiceManager::IsServiceAvailable<WorldTimeService>(); }));
    EXPECT_EQ(WorldTimeService::GetCurrentRealDateTime(), base::DateTime(2030, 1, 2, 3, 4, 5));
    // Here an unreadable answer counts as a failed request and is not logged as an exception.
    EXPECT_TRUE(Messages(engine::LogType::Exception).empty());
}

TEST_F(APIServiceManagerTest, Request_SlowAnswer_IsCutAfterScaledTimeoutWhichStandsStillAtTimeScaleZero)
{
    // The first reply is held back for 30 s, far longer than the test pumps, so only the timeout
    // can end that request. The second comes at once.
    server.Route(
        "GET", ISOCodeService::kPath,
        std::vector<Reply>{Reply{200, R"({"iso_code":"FR"})", "application/json", {}, std::chrono::seconds(30)},
                           Json(R"({"iso_code":"FR"})")});
    PutServiceConfig({kISOCode});
    ASSERT_TRUE(InstallManager());
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == 1; }));

    engine::Time::SetTimeScale(0.0f);
    // Ten unscaled seconds are far more than the 3.5 s limit, so a timeout counting real time
    // would have cut the request here.
    Advance(10.0, 0.25);
    EXPECT_EQ(web::TransferPump::Instance().ActiveCount(), 1u) << "no cut while the game stands still";
    engine::Time::SetTimeScale(1.0f);
    // At normal scale 3.4 s stays just under the limit and the next 0.2 s makes 3.6 s, which
    // crosses it. The 1.6 s after the cut then covers the 1.5 s retry delay.
    Advance(3.4, 0.1);
    EXPECT_EQ(web::TransferPump::Instance().ActiveCount(), 1u);
    Advance(0.2, 0.1);
    EXPECT_EQ(web::TransferPump::Instance().ActiveCount(), 0u) << "cut after 3.5 s";
    Advance(1.6, 0.1);
    ASSERT_TRUE(PumpUntil([] { return APIServiceManager::IsServiceAvailable<ISOCodeService>(); }));
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(APIServiceManagerTest, Request_OverlappingCallersShareOneRequestAndAFailureLetsTheNextCallAskAgain)
{
    server.Route("GET", ISOCodeService::kPath, std::vector<Reply>{Json("", 500), Json(R"({"iso_code":"JP"})")});
    const auto service = APIServiceManager::GetServiceAndCreateIfNull<ISOCodeService>();

    tasks::Task<bool> first = service->RequestServiceAndProcessData();
    // No frame is stepped between the two calls, so the second finds the first request still under
    // way and shares its outcome.
    tasks::Task<bool> second = service->RequestServiceAndProcessData();
    ASSERT_TRUE(PumpUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(server.RequestCount(), 1u);

    tasks::Task<bool> again = service->RequestServiceAndProcessData();
    ASSERT_TRUE(PumpUntil([&] { return again.IsCompleted(); }));
    EXPECT_TRUE(again.Result());
    EXPECT_EQ(server.RequestCount(), 2u);

    tasks::Task<bool> held = service->RequestServiceAndProcessData();
    // The task is complete without a single frame, since an answer already held is returned
    // directly.
    EXPECT_TRUE(held.IsCompleted() && held.Result()) << "data is kept; no request";
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(APIServiceManagerTest, CountryAnswer_OnlyATwoLetterCodeIsAccepted)
{
    struct Case
    {
        const char* body;
        bool accepted;
    };
    // Besides the one good answer, the cases cover null, a wrong length, a number, a missing key,
    // a script wrapper around valid JSON, and an array where an object is needed.
    const Case cases[] = {
        {R"({"iso_code":"US"})", true},
        {R"({"iso_code":null})", false},
        {R"({"iso_code":"USA"})", false},
        {R"({"iso_code":""})", false},
        {R"({"iso_code":12})", false},
        {R"({"country":"US"})", false},
        {R"(callback({"iso_code":"US"});)", false},
        {R"(["US"])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        server.Route("GET", ISOCodeService::kPath, Json(c.body));
        // A new service for each case, outside the registry, because a service that holds data
        // would not ask again and would pass the earlier answer on.
        ISOCodeService service;
        int raised = 0;
        service.AddOnServiceAvailable([&raised] { ++raised; });
        tasks::Task<bool> request = service.RequestServiceAndProcessData();
        ASSERT_TRUE(PumpUntil([&] { return request.IsCompleted(); }));
        EXPECT_EQ(request.Result(), c.accepted);
        EXPECT_EQ(service.IsAvailable(), c.accepted);
        EXPECT_EQ(raised, c.accepted ? 1 : 0);
        EXPECT_EQ(service.ISOCode(), c.accepted ? "US" : "");
    }
}

TEST(WorldTimeServiceTest, ParseDateTime_KeepsTheStatedWallClockAndRefusesTextsWithoutDateOrTime)
{
    struct Case
    {
        const char* text;
        std::optional<base::DateTime> expected;
    };
    // The date must open the text, so a leading "at " is refused, while words between date and
    // time are skipped, as in "Tnoon 00:00:01Z". Fraction, offset and Z do not change the result.
    // Month 13 is a format error like a missing part.
    const Case cases[] = {
        {"2024-05-06T07:08:09.123456+02:00", base::DateTime(2024, 5, 6, 7, 8, 9)},
        {"2024-05-06 23:59:59", base::DateTime(2024, 5, 6, 23, 59, 59)},
        {"1999-12-31Tnoon 00:00:01Z", base::DateTime(1999, 12, 31, 0, 0, 1)},
        {"at 2024-05-06T07:08:09", std::nullopt},
        {"2024-05-06", std::nullopt},
        {"2024-13-06T07:08:09", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.expected) {
            EXPECT_EQ(WorldTimeService::ParseDateTime(c.text), *c.expected);
        } else {
            EXPECT_THROW(WorldTimeService::ParseDateTime(c.text), base::FormatException);
        }
    }
}

} // namespace
} // namespace QX::Vantel::testing
