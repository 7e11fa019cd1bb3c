#include "services/CustomAppsFlyerClientImpl.h"

#include "platform/base/Exceptions.h"
#include "platform/base/NumberParse.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/Timeout.h"
#include "platform/tasks/Waits.h"
#include "platform/web/UrlPolicy.h"
#include "platform/web/WWWForm.h"
#include "platform/web/WebRequest.h"
#include "services/AppsFlyerCilentImpl.h"
#include "services/Device.h"
#include "services/HB_Settings.h"

#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <utility>

namespace Harbinet {

namespace {

constexpr const char* kTag = "[Harbinet] CustomAppsFlyer: ";
constexpr const char* kTimeoutError = "Request timeout";

using Json = CustomAppsFlyerClientImpl::Json;

// A user type of a reply: an integer, as a number or as text.
std::optional<int32_t> UserTypeOf(const Json& data)
{
    if (!data.is_object()) {
        return std::nullopt;
    }
    const auto it = data.find(CustomAppsFlyerClientImpl::USER_TYPE_KEY);
    if (it == data.end()) {
        return std::nullopt;
    }
    if (it->is_number_integer()) {
        const int64_t value = it->get<int64_t>();
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(value);
        }
        return std::nullopt;
    }
    int32_t parsed = 0;
    if (it->is_string() && base::TryParseInt32(it->get<std::string>(), parsed, base::Culture::Invariant())) {
        return parsed;
    }
    return std::nullopt;
}

// The text of a reply member as the reply gives it: a string as it is, anything else as its JSON.
std::string TextOf(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Json TransportFailure(const std::string& error)
{
    return Json{{"errorCode", 1}, {"httpCode", 0}, {"httpError", error}};
}

Json FormatFailure(const std::string& text)
{
    return Json{{"errorCode", 2}, {"dataCode", "format"}, {"data", text}};
}

Json TimeoutFailure()
{
    return Json{{"errorCode", 3}, {"clientCode", "TimeOut"}};
}

// Raises an event for the game; a handler that throws is logged and the client goes on.
template <class... Args, class... Values> void Raise(const base::Event<Args...>& event, Values&&... values)
{
    try {
        event(std::forward<Values>(values)...);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(kTag) + "a handler failed: " + e.what());
    }
}

} // namespace

// A request's outcome: the reply's "data" on success, none otherwise (Post has reported the failure).
struct CustomAppsFlyerClientImpl::Reply
{
    OptionalJson data;
    // The reply's text, for a failure found after the post (a user type that is not an integer).
    std::string text;
};

CustomAppsFlyerClientImpl::CustomAppsFlyerClientImpl()
{
    requestHeader.Set("Content-Type", kContentType);
}

CustomAppsFlyerClientImpl::~CustomAppsFlyerClientImpl()
{
    for (rx::Disposable& timer : m_timers) {
        timer.Dispose();
    }
}

CustomAppsFlyerClientImpl& CustomAppsFlyerClientImpl::CreateClient()
{
    return Cached<CustomAppsFlyerClientImpl>();
}

bool CustomAppsFlyerClientImpl::HasTagNonOrganic()
{
    return engine::PlayerPrefs::GetInt(N0_ORG_TAG, 0) == 1;
}

bool CustomAppsFlyerClientImpl::HasTagNonOrganicOnServer()
{
    return engine::PlayerPrefs::GetInt(N0_ORG_TAG_SERVER, 0) == 1;
}

CustomAppsFlyerClientImpl::OptionalJson CustomAppsFlyerClientImpl::GetDefaultGameData()
{
    const std::string stored = engine::PlayerPrefs::GetString(GAME_DATA_KEY, "");
    if (stored.empty()) {
        return std::nullopt;
    }
    try {
        return Json::parse(stored);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(kTag) + "the stored game data is not JSON; counted as none: " + e.what());
        return std::nullopt;
    }
}

CustomAppsFlyerClientImpl::Json CustomAppsFlyerClientImpl::GetRequestParams(RequestID id) const
{
    Json params = Json::object();
    params[DEVICE_ID_KEY] = Device::UUIDInKeychain();
    params[PACKAGE_NAME_KEY] = engine::Application::identifier();
    params[VERSION_KEY] = engine::Application::version();
    if (id == RequestID::UserType) {
        params["data"] = mAppsFlyerDatas.value_or("");
    }
    return params;
}

const CustomAppsFlyerNetworkSettings& CustomAppsFlyerClientImpl::Settings()
{
    if (mCustomNetworkSettings == nullptr) {
        mCustomNetworkSettings = &HB_Settings::Instance().Login().CustomAppsFlyer();
    }
    return *mCustomNetworkSettings;
}

bool CustomAppsFlyerClientImpl::OnLoginOrigin(const std::string& url)
{
    const std::optional<std::string> origin = web::UrlPolicy::Origin(url);
    return origin && origin == web::UrlPolicy::Origin(Settings().mLoginUrl);
}

tasks::Task<CustomAppsFlyerClientImpl::Reply> CustomAppsFlyerClientImpl::Post(RequestID id, std::string url,
                                                                              web::WWWForm form)
{
    const Json requestFormData = GetRequestParams(id);
    const auto fail = [&](Json info) {
        if (id != RequestID::Null) {
            Raise(OnRequestServerError, id, ErrorInfo{url, requestFormData, std::move(info)});
        }
        return Reply{};
    };
    if (url.empty()) {
        co_return fail(TransportFailure("No address"));
    }
    std::unique_ptr<web::WebRequest> request = web::WebRequest::Post(url, form);
    const bool toOrigin = OnLoginOrigin(url);
    for (const auto& [name, value] : requestHeader) {
        request->SetRequestHeader(name, value);
    }
    if (toOrigin && mAuthorization) {
        request->SetRequestHeader(AUTHORIZATION_KEY, *mAuthorization);
    }
    const int limit = static_cast<int>(std::ceil(Settings().TimeforTimeOut()));
    request->SetTimeout(limit);
    bool timedOut = false;
    try {
        tasks::Task<void> sending =
            tasks::Timeout(request->SendWebRequest(), Settings().TimeforTimeOut(), tasks::DelayType::Realtime);
        co_await sending;
    } catch (const base::TimeoutException&) {
        timedOut = true;
    }
    if (timedOut ||
        (request->result() == web::WebRequest::Result::ConnectionError && request->error() == kTimeoutError)) {
        co_return fail(TimeoutFailure());
    }
    if (toOrigin && request->result() != web::WebRequest::Result::ConnectionError) {
        const std::optional<std::string> token = request->GetResponseHeader(AUTHORIZATION_KEY);
        if (token && !token->empty()) {
            mAuthorization = token;
        }
    }
    if (request->result() != web::WebRequest::Result::Success) {
        co_return fail(TransportFailure(request->error()));
    }
    const std::string& text = request->text();
    Json reply;
    try {
        reply = Json::parse(text);
    } catch (const std::exception&) {
        co_return fail(FormatFailure(text));
    }
    if (!reply.is_object() || !reply.contains("code")) {
        co_return fail(FormatFailure(text));
    }
    const std::string code = TextOf(reply["code"]);
    if (code != MSG_SUCCESE_CODE) {
        const auto msg = reply.find("msg");
        co_return fail(
            Json{{"errorCode", 1}, {"httpCode", reply["code"]}, {"httpError", msg == reply.end() ? Json() : *msg}});
    }
    if (!reply.contains("data")) {
        co_return fail(FormatFailure(text));
    }
    co_return Reply{std::move(reply["data"]), text};
}

tasks::Task<void> CustomAppsFlyerClientImpl::ReLoginWhenNeeded()
{
    if (!mAuthorization) {
        tasks::Task<OptionalJson> login = PreLogin();
        co_await login;
    }
}

web::WWWForm CustomAppsFlyerClientImpl::CommonForm() const
{
    web::WWWForm form;
    form.AddField(DEVICE_ID_KEY, Device::UUIDInKeychain());
    form.AddField(PACKAGE_NAME_KEY, engine::Application::identifier());
    form.AddField(VERSION_KEY, engine::Application::version());
    return form;
}

tasks::Task<CustomAppsFlyerClientImpl::OptionalJson> CustomAppsFlyerClientImpl::PreLogin()
{
    tasks::Task<Reply> posting = Post(RequestID::Null, Settings().mLoginUrl, CommonForm());
    Reply reply = co_await posting;
    isLogined = reply.data.has_value();
    m_lastLogin = isLogined ? LoginOutcome::Succeeded : LoginOutcome::Failed;
    if (isLogined) {
        Raise(OnLoginSucceed);
    } else {
        Raise(OnLoginFailed);
    }
    co_return std::move(reply.data);
}

tasks::Task<CustomAppsFlyerClientImpl::OptionalJson> CustomAppsFlyerClientImpl::RequestUserType()
{
    tasks::Task<void> relogin = ReLoginWhenNeeded();
    co_await relogin;
    const double limit = Settings().mAppsFlyerTimeOut;
    const double started = engine::Time::realtimeSinceStartupAsDouble();
    while (!mAppsFlyerDatas && engine::Time::realtimeSinceStartupAsDouble() - started < limit) {
        co_await tasks::NextFrame();
    }
    if (!mAppsFlyerDatas) {
        co_return std::nullopt;
    }
    web::WWWForm form = CommonForm();
    form.AddField("data", *mAppsFlyerDatas);
    Raise(OnSendAFDataToServer);
    tasks::Task<Reply> posting = Post(RequestID::UserType, Settings().mRequestUserTypeUrl, std::move(form));
    Reply reply = co_await posting;
    if (!reply.data) {
        co_return std::nullopt;
    }
    const std::optional<int32_t> userType = UserTypeOf(*reply.data);
    if (!userType) {
        engine::Debug::LogError(std::string(kTag) + "the user-type reply holds no integer \"userType\"");
        Raise(OnRequestServerError, RequestID::UserType,
              ErrorInfo{Settings().mRequestUserTypeUrl, GetRequestParams(RequestID::UserType),
                        FormatFailure(reply.text)});
        co_return std::nullopt;
    }
    Raise(OnReceiveServerAFDataSuccese, *userType);
    co_return std::move(reply.data);
}

tasks::Task<CustomAppsFlyerClientImpl::OptionalJson> CustomAppsFlyerClientImpl::RequestTagNonOrganic()
{
    tasks::Task<void> relogin = ReLoginWhenNeeded();
    co_await relogin;
    tasks::Task<Reply> posting = Post(RequestID::Null, Settings().mRequestTagNonOrganicUrl, CommonForm());
    Reply reply = co_await posting;
    co_return std::move(reply.data);
}

tasks::Task<CustomAppsFlyerClientImpl::OptionalJson> CustomAppsFlyerClientImpl::RequestGameData()
{
    tasks::Task<void> relogin = ReLoginWhenNeeded();
    co_await relogin;
    web::WWWForm form = CommonForm();
    if (RequestPapramsProvider* provider = Settings().RequestPapramsProvider()) {
        for (const auto& [name, value] : provider->GetDatas()) {
            form.AddField(name, value);
        }
    }
    Raise(OnRequestGameDataFromServer);
    tasks::Task<Reply> posting = Post(RequestID::GameData, Settings().mRequestGameDataUrl, std::move(form));
    Reply reply = co_await posting;
    if (reply.data) {
        Raise(OnReceiveGameDataFromServerSuccese);
        engine::Debug::Log("aaaa:" + reply.data->dump());
    }
    co_return std::move(reply.data);
}

tasks::Task<void> CustomAppsFlyerClientImpl::Login()
{
    const CustomAppsFlyerNetworkSettings& settings = Settings();
    m_timers.push_back(rx::Timer(settings.mAppsFlyerTimeOut, tasks::DelayType::Realtime).Subscribe([this](int64_t) {
        if (!mAppsFlyerDatas) {
            Raise(OnAppsFlyerTimeOut);
        }
    }));
    StartPeriodic(settings.mRequestUserTypeInterval, &CustomAppsFlyerClientImpl::CheckUserType);
    StartPeriodic(settings.mRequestGameDataInterval, &CustomAppsFlyerClientImpl::CheckGameData);
    AppsFlyerCilentImpl::CreateClient().CategoryChangedEvent.Subscribe(base::Action<bool, const std::string&>::Bound(
        *this, [this](bool success, const std::string& data) { OnCategoryChanged(success, data); }));

    tasks::Task<OptionalJson> login = PreLogin();
    const OptionalJson loggedIn = co_await login;
    if (!loggedIn) {
        AnnounceUserType(DerivedUserType());
        AnnounceGameData(GetDefaultGameData());
        LoginFailed();
        co_return;
    }
    if (HasTagNonOrganic()) {
        AnnounceUserType(N0_ORG_TAG_INT);
    } else {
        tasks::Task<OptionalJson> asking = RequestUserType();
        const OptionalJson userType = co_await asking;
        AnnounceUserType(userType ? *UserTypeOf(*userType) : DerivedUserType());
    }
    OptionalJson stored = GetDefaultGameData();
    if (stored) {
        AnnounceGameData(stored);
    } else {
        tasks::Task<OptionalJson> asking = RequestGameData();
        const OptionalJson gameData = co_await asking;
        AnnounceGameData(gameData);
    }
}

void CustomAppsFlyerClientImpl::StartPeriodic(float seconds, tasks::Task<void> (CustomAppsFlyerClientImpl::*check)())
{
    if (!(seconds > 0.0f)) {
        engine::Debug::LogWarning(std::string(kTag) + "a re-check period that is not positive; no re-checks");
        return;
    }
    m_timers.push_back(rx::Interval(seconds, tasks::DelayType::Realtime).Subscribe([this, check](int64_t) {
        (this->*check)().AttachTo(*this).Forget();
    }));
}

tasks::Task<void> CustomAppsFlyerClientImpl::CheckUserType()
{
    tasks::Task<OptionalJson> asking = RequestUserType();
    const OptionalJson reply = co_await asking;
    if (!mAppsFlyerDatas) {
        AppsFlyerCilentImpl::CreateClient().Retry();
        co_return;
    }
    if (!reply) {
        co_return;
    }
    const int32_t userType = *UserTypeOf(*reply);
    if (userType != mLastCheckedUserType) {
        AnnounceUserType(userType);
    }
}

tasks::Task<void> CustomAppsFlyerClientImpl::CheckGameData()
{
    tasks::Task<OptionalJson> asking = RequestGameData();
    const OptionalJson reply = co_await asking;
    if (reply && (!mLastCheckedGameData || reply->dump() != mLastCheckedGameData->dump())) {
        AnnounceGameData(reply);
    }
}

void CustomAppsFlyerClientImpl::OnCategoryChanged(bool, const std::string& data)
{
    HandleConversion(data).AttachTo(*this).Forget();
}

tasks::Task<void> CustomAppsFlyerClientImpl::HandleConversion(std::string data)
{
    mAppsFlyerDatas = data;
    CheckUserType().AttachTo(*this).Forget();
    std::string status;
    try {
        const Json conversion = Json::parse(data);
        status = TextOf(conversion.at(ORGTAG_KEY));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(kTag) + "the conversion data holds no \"af_status\": " + e.what());
        co_return;
    }
    if (status == N0_ORG_TAG) {
        if (!HasTagNonOrganic()) {
            engine::PlayerPrefs::SetInt(N0_ORG_TAG, 1);
        }
        if (!HasTagNonOrganicOnServer()) {
            tasks::Task<OptionalJson> tagging = RequestTagNonOrganic();
            const OptionalJson tagged = co_await tagging;
            if (tagged) {
                engine::PlayerPrefs::SetInt(N0_ORG_TAG_SERVER, 1);
            }
        }
        currentAppFlyerUserType = N0_ORG_TAG_INT;
    } else {
        currentAppFlyerUserType = ORG_TAG_INT;
    }
}

int32_t CustomAppsFlyerClientImpl::DerivedUserType() const
{
    if (HasTagNonOrganic()) {
        return N0_ORG_TAG_INT;
    }
    return mAppsFlyerDatas ? currentAppFlyerUserType : ORG_TAG_INT;
}

void CustomAppsFlyerClientImpl::AnnounceUserType(int32_t userType)
{
    mLastCheckedUserType = userType;
    Raise(OnUpdateUserType, userType);
}

void CustomAppsFlyerClientImpl::AnnounceGameData(const OptionalJson& data)
{
    mLastCheckedGameData = data;
    Raise(OnUpdateGameData, data);
    if (data) {
        engine::PlayerPrefs::SetString(GAME_DATA_KEY, data->dump());
    }
}

} // namespace Harbinet
