#pragma once
// A services test with the attribution module's settings: an enciphered developer key, the application id,
// the country service and the log server on a local backend (each may be switched off), and the A/B client
// on or off. Steps frames with real pauses while a condition is awaited (the SDK's worker and the backend
// run on their own threads).

#include "platform/sdk/AppsFlyer.h"
#include "services/AppsFlyerCilentImpl.h"
#include "services/LogServer.h"
#include "services/MVLoggerSdk.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LocalBackend.h"
#include "vantel/utils/CryptoUtils.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Harbinet::testing {

struct AttributionSetup
{
    bool country = true;
    bool logServer = true;
    bool abTesting = true;
    // Replaces the country service's address when set.
    std::optional<std::string> countryUrl;
};

class AttributionTest : public ServicesTest
{
protected:
    static constexpr const char* kEncryptKey = "0123456789abcdef";
    static constexpr const char* kDevKey = "attribution-dev-key";
    static constexpr const char* kAppId = "bingo-app-id";

    using Setup = AttributionSetup;

    void SetUp() override
    {
        ServicesTest::SetUp();
        options.mConversionDelay = 0.05f;
        Configure(options);
    }

    void TearDown() override
    {
        m_capture.reset();
        sdk::AppsFlyer::Reset();
        MVLogger::MVLoggerSdk::ResetInstance();
        ServicesTest::TearDown();
        m_backend.reset();
    }

    // Writes the settings; the attribution module is enabled, the others are not.
    void Attribution(const Setup& setup = Setup())
    {
        if (!m_backend) {
            m_backend = std::make_unique<support::LocalBackend>();
        }
        const std::string country =
            setup.countryUrl ? *setup.countryUrl : (setup.country ? m_backend->server().Url("/") : "");
        Write("HB_Settings",
              {{"mIsPBAModuleEnable", true},
               {"mEncryptKey", kEncryptKey},
               {"mPBASettings",
                {{"mAppsFlyer",
                  {{"mDevKey",
                    {{"mKey", *QX::Vantel::Utils::CryptoUtils::EncryptStr(kDevKey, kEncryptKey)},
                     {"mIsEncrypted", true}}},
                   {"mApplicationId", kAppId}}},
                 {"mCountryServiceUrl", country}}},
               {"mEventTrackingSettings",
                {{"mCustomServerUrl", setup.logServer ? m_backend->Url(support::BackendRoute::LogServer) : ""}}},
               {"mMiscSettings", {{"mCustomABTestingSettings", {{"mEnable", setup.abTesting}}}}}});
    }

    support::LocalBackend& Backend() { return *m_backend; }

    // A new start of the program on the same player data: the engine reset (every client and subscriber
    // dropped), the SDKs' records cleared, the log captured anew. Settings are written again afterwards.
    void Restart()
    {
        // Posts still under way when the engine resets would be counted off a count that starts again.
        StepUntil([] { return LogServer::PostsInFlight() == 0; }, 3.0);
        content::Resources::UnloadAll();
        engine::Loop::Reset();
        sdk::AnalyticsLog::Instance().Reset();
        Configure(options);
        m_capture.emplace();
    }

    // The messages of a type logged since the last restart (all of them before the first).
    std::vector<std::string> Logs(engine::LogType type) const
    {
        if (!m_capture) {
            return Logged(type);
        }
        std::vector<std::string> texts;
        for (const engine::test::LoggedMessage& message : m_capture->Of(type)) {
            texts.push_back(message.condition);
        }
        return texts;
    }

    bool WasLogged(engine::LogType type, const std::string& text) const
    {
        const std::vector<std::string> texts = Logs(type);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // The attribution SDK's calls of one name, as "name args".
    static std::vector<std::string> SdkCalls(const std::string& name)
    {
        std::vector<std::string> calls;
        for (const std::string& call : RecordedCalls("AppsFlyer")) {
            if (call.rfind(name + " ", 0) == 0) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    // The log-server records posted so far, as their "data" JSON.
    std::vector<nlohmann::json> LogServerRecords() const
    {
        std::vector<nlohmann::json> records;
        for (const auto& request : m_backend->Requests(support::BackendRoute::LogServer)) {
            records.push_back(support::LocalBackend::FieldJson(request, "data"));
        }
        return records;
    }

private:
    std::unique_ptr<support::LocalBackend> m_backend;
    std::optional<engine::test::LogCapture> m_capture;
};

} // namespace Harbinet::testing
