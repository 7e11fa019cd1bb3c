#pragma once
// A services test with event-tracking settings of its own: both networks map the events the test names, the
// MV network with a provider, and log-server copies go to a local backend when the test asks.

#include "platform/tasks/Task.h"
#include "services/FixedParamsProvider.h"
#include "services/LogServer.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LocalBackend.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Harbinet::testing {

class EventTrackingTest : public ServicesTest
{
protected:
    static nlohmann::json Entry(const std::string& mainKey, const std::string& key = "",
                                const nlohmann::json& fixed = nlohmann::json::array(),
                                const std::vector<std::string>& dynamic = {})
    {
        return {{"MainKey", mainKey}, {"Key", key}, {"FixedParams", fixed}, {"DynamicParamKeys", dynamic}};
    }

    // Writes the settings: the MV network's and Flurry's entries, the MV network's provider and the names of
    // its values, and the log server's address (the local backend's when logServer).
    void Tracking(const std::vector<nlohmann::json>& morvo, const std::vector<nlohmann::json>& flurry,
                  bool logServer = true, const std::string& provider = "",
                  const std::vector<std::string>& fixedNames = {},
                  const nlohmann::json& extra = nlohmann::json::object())
    {
        if (logServer && !m_backend) {
            m_backend = std::make_unique<support::LocalBackend>();
        }
        nlohmann::json tracking = {
            {"mMorvo", {{"mFixedParams", fixedNames}, {"mFixedParamsProvider", provider}, {"mETParams", morvo}}},
            {"mFlurry", {{"mETParams", flurry}, {"mAppKey", {{"mAndroidId", "flurry-key"}}}}},
            {"mCustomServerUrl", logServer ? m_backend->Url(support::BackendRoute::LogServer) : ""},
        };
        tracking.update(extra);
        Write("HB_Settings", {{"mIsEventTrackingModuleEnable", true}, {"mEventTrackingSettings", tracking}});
    }

    support::LocalBackend& Backend() { return *m_backend; }

    // The log-server requests once count have arrived (or after ten seconds), frames stepped meanwhile.
    std::vector<support::LocalBackend::Request> Posts(std::size_t count)
    {
        StepUntil([this, count] { return Backend().Requests(support::BackendRoute::LogServer).size() >= count; });
        return Backend().Requests(support::BackendRoute::LogServer);
    }

    // Steps frames until no post is under way (or after the given seconds of real time).
    static void Settle(double seconds = 3.0)
    {
        StepUntil([] { return LogServer::PostsInFlight() == 0; }, seconds);
    }

    void TearDown() override
    {
        ServicesTest::TearDown();
        m_backend.reset();
    }

private:
    std::unique_ptr<support::LocalBackend> m_backend;
};

} // namespace Harbinet::testing
