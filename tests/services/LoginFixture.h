#pragma once
// A services test with a local backend behind the login settings: every address points at it (overrides
// merged into the backend client's settings), conversion notices come through the attribution client, and
// everything the backend client raises is written down as text in the order raised.

#include "services/AppsFlyerCilentImpl.h"
#include "services/CustomAppsFlyerClientImpl.h"
#include "services/RuntimeHelper.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LocalBackend.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Harbinet::testing {

class LoginTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        RuntimeHelper::Init();
        m_backend = std::make_unique<support::LocalBackend>();
    }

    void TearDown() override
    {
        ServicesTest::TearDown();
        m_backend.reset();
    }

    support::LocalBackend& Backend() { return *m_backend; }

    // The backend client's settings: the local backend's addresses, then the overrides (an object, or null for
    // none).
    nlohmann::json ClientSettings(const nlohmann::json& overrides = nlohmann::json::object()) const
    {
        nlohmann::json client = {
            {"mLoginUrl", m_backend->Url(support::BackendRoute::Login)},
            {"mRequestUserTypeUrl", m_backend->Url(support::BackendRoute::UserType)},
            {"mRequestTagNonOrganicUrl", m_backend->Url(support::BackendRoute::NonOrganicTag)},
            {"mRequestGameDataUrl", m_backend->Url(support::BackendRoute::GameData)},
        };
        if (overrides.is_object()) {
            client.update(overrides);
        }
        return client;
    }

    // Writes "HB_Settings" with the login settings (and the module flag).
    void LoginSettings(const nlohmann::json& overrides = nlohmann::json::object(), bool module = true) const
    {
        Write("HB_Settings", {{"mIsLoginModuleEnable", module},
                              {"mLoginSettings", {{"mCustomAppsFlyer", ClientSettings(overrides)}}}});
    }

    // Writes down what the client raises: "login ok", "login failed", "timeout", "send", "received <type>",
    // "user type <type>", "game data request", "game data received", "game data <json or none>",
    // "error <id> <info>".
    void Watch(CustomAppsFlyerClientImpl& client)
    {
        client.OnLoginSucceed += [this] { raised.push_back("login ok"); };
        client.OnLoginFailed += [this] { raised.push_back("login failed"); };
        client.OnAppsFlyerTimeOut += [this] { raised.push_back("timeout"); };
        client.OnSendAFDataToServer += [this] { raised.push_back("send"); };
        client.OnReceiveServerAFDataSuccese +=
            [this](int32_t type) { raised.push_back("received " + std::to_string(type)); };
        client.OnUpdateUserType += [this](int32_t type) {
            raised.push_back("user type " + std::to_string(type));
            userTypes.push_back(type);
        };
        client.OnRequestGameDataFromServer += [this] { raised.push_back("game data request"); };
        client.OnReceiveGameDataFromServerSuccese += [this] { raised.push_back("game data received"); };
        client.OnUpdateGameData += [this](const CustomAppsFlyerClientImpl::OptionalJson& data) {
            const std::string text = data ? data->dump() : "none";
            raised.push_back("game data " + text);
            gameData.push_back(text);
        };
        client.OnRequestServerError += [this](RequestID id, const ErrorInfo& error) {
            raised.push_back("error " + std::to_string(static_cast<int32_t>(id)) + " " + error.info.dump());
            errors.push_back(error);
        };
    }

    // A conversion notice of the attribution client (raised on the main thread in the next frame).
    static void Convert(const std::string& text) { AppsFlyerCilentImpl::CreateClient().OnCategoryChanged(true, text); }

    // Steps frames of dt until done gives true or `seconds` of game time have passed; a millisecond of real
    // time per frame lets the local backend answer. Whether done gave true.
    static bool StepUntil(const std::function<bool()>& done, double seconds = 10.0, double dt = 0.02)
    {
        return StepFramesUntil(done, seconds, dt);
    }

    // Steps `seconds` of game time, answering as StepUntil.
    static void StepFor(double seconds, double dt = 0.02)
    {
        StepUntil([] { return false; }, seconds, dt);
    }

    // A raised item was written down.
    bool Raised(const std::string& item) const
    {
        for (const std::string& text : raised) {
            if (text == item) {
                return true;
            }
        }
        return false;
    }

    // The values with runs of equal neighbours folded into one.
    template <class T> static std::vector<T> Folded(const std::vector<T>& values)
    {
        std::vector<T> folded;
        for (const T& value : values) {
            if (folded.empty() || !(folded.back() == value)) {
                folded.push_back(value);
            }
        }
        return folded;
    }

    std::vector<std::string> raised;
    std::vector<int32_t> userTypes;
    std::vector<std::string> gameData;
    std::vector<ErrorInfo> errors;

private:
    std::unique_ptr<support::LocalBackend> m_backend;
};

} // namespace Harbinet::testing
