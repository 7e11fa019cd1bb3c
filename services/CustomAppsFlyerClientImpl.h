#pragma once
// The backend client: logs in against the maker's backend, learns the user type from the attribution
// conversion data (tagging a non-organic installation on the server once) and the game data, announces
// both, and asks again every period, announcing only changes.
//
// Every request is a form post ("deviceId", "packageName", "version", then the request's own fields) with
// the client's headers, answered by {"code", "msg", "data"}; "code" "200" (number or text) succeeds and the
// result is "data". The access token of a reply's "Authorization" header lives in memory only: it goes only
// to addresses on the login address's origin (scheme, host and port), and only replies from that origin
// replace it. Each request and each wait keeps its own time limit, so several may be under way at once.
// Everything is raised on the main thread; the login runs once per process and its waits, timers and
// requests stop with the client.

#include "platform/base/Event.h"
#include "platform/base/OrderedMap.h"
#include "platform/tasks/Task.h"
#include "services/ErrorInfo.h"
#include "services/IStartupAnnouncer.h"
#include "services/LoginClientImpl.h"
#include "services/LoginOutcome.h"
#include "services/RequestID.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace web {
class WWWForm;
} // namespace web

namespace Harbinet {

class CustomAppsFlyerNetworkSettings;

class CustomAppsFlyerClientImpl final : public LoginClientImpl, public IStartupAnnouncer
{
public:
    using Json = nlohmann::ordered_json;
    using OptionalJson = std::optional<Json>;

    static constexpr int32_t N0_ORG_TAG_INT = 1;
    static constexpr int32_t ORG_TAG_INT = 0;
    static constexpr int32_t NO_INIT_TAG = -3;
    // The user type read from the conversion data before any has come.
    static constexpr int32_t kNoConversionUserType = -2;
    static constexpr const char* N0_ORG_TAG = "Non-organic";
    static constexpr const char* N0_ORG_TAG_SERVER = "Non-organic_server";
    static constexpr const char* ORGTAG_KEY = "af_status";
    static constexpr const char* AUTHORIZATION_KEY = "Authorization";
    static constexpr const char* MSG_SUCCESE_CODE = "200";
    static constexpr const char* DEVICE_ID_KEY = "deviceId";
    static constexpr const char* PACKAGE_NAME_KEY = "packageName";
    static constexpr const char* VERSION_KEY = "version";
    static constexpr const char* USER_TYPE_KEY = "userType";
    static constexpr const char* GAME_DATA_KEY = "userData";
    static constexpr const char* kContentType = "application/x-www-form-urlencoded";

    CustomAppsFlyerClientImpl();
    ~CustomAppsFlyerClientImpl() override;
    CustomAppsFlyerClientImpl(const CustomAppsFlyerClientImpl&) = delete;
    CustomAppsFlyerClientImpl& operator=(const CustomAppsFlyerClientImpl&) = delete;

    // The one client of the process, made on first use (which does not start it); the engine's Reset drops it.
    static CustomAppsFlyerClientImpl& CreateClient();

    LoginNetwork Network() const override { return LoginNetwork::CustomAppsFlyer; }
    std::string NoSdkMessage() const override { return "CustomAppsFlyer sdk is not avaliable"; }
    bool IsSdkAvail() const override { return true; }
    // The start-up wait's view: a user type has been announced.
    bool HasAnnounced() const override { return HasFiredUserTypeEvent(); }

    // A user type has been announced.
    bool HasFiredUserTypeEvent() const noexcept { return mLastCheckedUserType != NO_INIT_TAG; }
    // The user type last announced, NO_INIT_TAG before the first.
    int32_t LastCheckedUserType() const noexcept { return mLastCheckedUserType; }
    // The user type the conversion data gave: 1 non-organic, 0 otherwise, -2 before any (or unreadable).
    int32_t CurrentAppFlyerUserType() const noexcept { return currentAppFlyerUserType; }
    // The conversion text, once received.
    const std::optional<std::string>& AppsFlyerDatas() const noexcept { return mAppsFlyerDatas; }
    // How the last answered login request went (a login is also made again before a request while no token
    // is held).
    LoginOutcome LastLoginOutcome() const noexcept { return m_lastLogin; }

    // The preference "Non-organic" is 1: the conversion data said so once.
    static bool HasTagNonOrganic();
    // The preference "Non-organic_server" is 1: the backend accepted the tag.
    static bool HasTagNonOrganicOnServer();
    // The stored "userData" parsed as JSON; none when missing, empty or unreadable (logged).
    static OptionalJson GetDefaultGameData();
    // The request's common form fields as a JSON object, with "data" (the conversion text) for UserType.
    Json GetRequestParams(RequestID id) const;

    // The login request; raises OnLoginSucceed or OnLoginFailed. The reply's "data", or none.
    [[nodiscard]] tasks::Task<OptionalJson> PreLogin();
    // Logs in first while no token is held, waits at most mAppsFlyerTimeOut for the conversion data (none
    // without posting when it does not come), then posts it. The reply's "data" (its "userType" an integer),
    // or none.
    [[nodiscard]] tasks::Task<OptionalJson> RequestUserType();
    // Logs in first while no token is held, then tags the installation non-organic on the server.
    [[nodiscard]] tasks::Task<OptionalJson> RequestTagNonOrganic();
    // Logs in first while no token is held, then asks for the game data (with the provider's fields).
    [[nodiscard]] tasks::Task<OptionalJson> RequestGameData();

    // A user type is announced.
    base::Event<int32_t> OnUpdateUserType;
    // Game data is announced (may be none).
    base::Event<const OptionalJson&> OnUpdateGameData;
    // No conversion data within mAppsFlyerTimeOut of the login's start.
    base::Event<> OnAppsFlyerTimeOut;
    // The login request succeeded / failed.
    base::Event<> OnLoginSucceed;
    base::Event<> OnLoginFailed;
    // A user-type or game-data request failed.
    base::Event<RequestID, const ErrorInfo&> OnRequestServerError;
    // Just before the user-type request is posted.
    base::Event<> OnSendAFDataToServer;
    // The user-type request succeeded, with the reply's user type.
    base::Event<int32_t> OnReceiveServerAFDataSuccese;
    // Just before the game-data request is posted.
    base::Event<> OnRequestGameDataFromServer;
    // The game-data request succeeded.
    base::Event<> OnReceiveGameDataFromServerSuccese;

protected:
    [[nodiscard]] tasks::Task<void> Login() override;

private:
    struct Reply;

    [[nodiscard]] tasks::Task<Reply> Post(RequestID id, std::string url, web::WWWForm form);
    [[nodiscard]] tasks::Task<void> ReLoginWhenNeeded();
    [[nodiscard]] tasks::Task<void> CheckUserType();
    [[nodiscard]] tasks::Task<void> CheckGameData();
    [[nodiscard]] tasks::Task<void> HandleConversion(std::string data);
    void OnCategoryChanged(bool success, const std::string& data);
    void ReportError(RequestID id, const std::string& url, Json info);
    void TakeToken(const std::string& url, const std::optional<std::string>& token);
    int32_t DerivedUserType() const;
    void AnnounceUserType(int32_t userType);
    void AnnounceGameData(const OptionalJson& data);
    const CustomAppsFlyerNetworkSettings& Settings();

    const CustomAppsFlyerNetworkSettings* mCustomNetworkSettings = nullptr;
    // Sent with every request; "Authorization" only to the login address's origin.
    base::OrderedMap<std::string, std::string> requestHeader;
    std::optional<std::string> mAuthorization;
    std::optional<std::string> mAppsFlyerDatas;
    int32_t mLastCheckedUserType = NO_INIT_TAG;
    OptionalJson mLastCheckedGameData;
    int32_t currentAppFlyerUserType = kNoConversionUserType;
    LoginOutcome m_lastLogin = LoginOutcome::NotAnswered;
};

} // namespace Harbinet
