/*
 * Runs the attribution SDK for the process and turns game events into attribution events that
 * carry the player's country. Starting the client sets up the SDK and the user id in one pass,
 * then hands over to a coroutine that waits for the country lookup before it sends the day-1 event
 * and subscribes to advert completions. Events go through SendEvent, which feeds the SDK and the
 * log server with the same values. The country found by the lookup is the state shared by the
 * later steps, and the stored first-open date links one run to the next. Conversion data takes the
 * opposite path, from the SDK through a detachable listener to the client.
 */
#include "services/AppsFlyerCilentImpl.h"

#include "platform/base/DateTime.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/AppsFlyer.h"
#include "platform/web/WebRequest.h"
#include "services/Advertising.h"
#include "services/CustomABTestingClientImpl.h"
#include "services/HB_Settings.h"
#include "services/LogServer.h"
#include "services/MVLoggerSdk.h"
#include "services/ProcessState.h"
#include "services/UserGroupText.h"
#include "vantel/core/config/APIServiceConfig.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <mutex>

namespace Harbinet {

namespace {

constexpr const char* kCountryPath = "/country.js";

// Accepts "US" but not "us" or "USA". The length is tested first, so both characters exist when
// they are read.
bool IsCountryCode(const std::string& code)
{
    auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    return code.size() == 2 && upper(code[0]) && upper(code[1]);
}

// The culture the first-open date is written and read back in, whatever the device's language.
const base::Culture& DateCulture()
{
    return base::Culture::Invariant();
}

} // namespace

// Receives the SDK's conversion outcome on its worker thread; the client detaches it before it goes.
class AppsFlyerCilentImpl::Listener final : public sdk::IConversionListener
{
public:
    explicit Listener(AppsFlyerCilentImpl* owner) : m_owner(owner) {}

    // Waits for a callback that is already running, because the callback holds the same mutex
    // while it uses the owner. Once this returns, no callback reaches the client.
    void Detach()
    {
        std::lock_guard lock(m_mutex);
        m_owner = nullptr;
    }

    void onConversionDataSuccess(const std::string& conversionData) override
    {
        engine::Debug::Log(std::string(TAG) + " OnConversionDataSuccess($" + conversionData + ")");
        std::lock_guard lock(m_mutex);
        if (m_owner != nullptr) {
            m_owner->OnCategoryChanged(true, conversionData);
        }
    }

    // A failure is only logged; the client is not told.
    void onConversionDataFail(const std::string& error) override
    {
        engine::Debug::Log(std::string(TAG) + " OnConversionDataFail(" + error + ")");
    }

private:
    std::mutex m_mutex;
    AppsFlyerCilentImpl* m_owner;
};

AppsFlyerCilentImpl::AppsFlyerCilentImpl() = default;

AppsFlyerCilentImpl::~AppsFlyerCilentImpl()
{
    // The listener is null when the client was never started. It is shared with the SDK, so it can
    // outlive the client and must drop its pointer here.
    if (listner) {
        listner->Detach();
    }
}

AppsFlyerCilentImpl& AppsFlyerCilentImpl::CreateClient()
{
    // The engine's Reset destroys the client, so a reference kept from before it dangles.
    auto& client = ProcessState<std::unique_ptr<AppsFlyerCilentImpl>>(
        [](std::unique_ptr<AppsFlyerCilentImpl>& made) { made.reset(); });
    if (!client) {
        client = std::make_unique<AppsFlyerCilentImpl>();
    }
    return *client;
}

void AppsFlyerCilentImpl::InternalInit()
{
    mAppsFlyerSettings = HB_Settings::Instance().PeopleBasedAttribution().mAppsFlyer;
    listner = std::make_shared<Listener>(this);
    sdk::AppsFlyer::initSDK(mAppsFlyerSettings.mDevKey.Key(), mAppsFlyerSettings.mApplicationId, listner);
    // The user id is set between init and start, so the SDK already has it when it starts.
    InitMorvo("DoInit");
    sdk::AppsFlyer::startSDK();
    mIsInitialized = true;
    OnInt();
    engine::Debug::Log(std::string(TAG) + " client has been initialized.");
    // Must come before FinishStart, whose day-1 check reads this date.
    WriteFirstOpenTime();
    m_start = FinishStart();
}

tasks::Task<void> AppsFlyerCilentImpl::FinishStart()
{
    auto lookup = RequestConutryInfo();
    // The suffix of the events below comes from this value, so it is stored first. A lookup
    // without a result does not stop the start: events are then named "RV" instead of, say,
    // "RV-US". Adverts completed before this point are not reported, as the handlers do not exist
    // yet.
    m_cachedConutryInfo = co_await std::move(lookup);
    D1RREvent();
    Advertising::RewardedAdCompleted().Subscribe(
        base::Action<RewardedAdNetwork, AdPlacement*>::Bound(*this, [this](RewardedAdNetwork, AdPlacement*) {
            SendEvent("RV" + CountrySuffix(), {{"adcomplete", "user"}});
        }));
    Advertising::InterstitialAdCompleted().Subscribe(
        base::Action<InterstitialAdNetwork, AdPlacement*>::Bound(*this, [this](InterstitialAdNetwork, AdPlacement*) {
            SendEvent("INT" + CountrySuffix(), {{"adcomplete", "user"}});
        }));
}

void AppsFlyerCilentImpl::Retry()
{
    if (!mIsInitialized) {
        engine::Debug::LogWarning(std::string(TAG) + " Retry before the client started; nothing done");
        return;
    }
    sdk::AppsFlyer::initSDK(mAppsFlyerSettings.mDevKey.Key(), mAppsFlyerSettings.mApplicationId, listner);
    sdk::AppsFlyer::startSDK();
    InitMorvo("Retry");
}

void AppsFlyerCilentImpl::InitMorvo(const std::string& from)
{
    // An exception while reading the id is logged and goes no further, so the start and the A/B
    // subscription below still proceed.
    try {
        const std::string id = MVLogger::MVLoggerSdk::Instance().GetCustomerUserId();
        sdk::AppsFlyer::setCustomerUserId(id);
        if (DebugLog) {
            engine::Debug::Log(std::string(TAG) + ".setCustomerUserId(" + id + ") - " + from);
        }
    } catch (const std::exception& exception) {
        engine::Debug::LogError(std::string(TAG) + " could not read the MV user id: " + exception.what());
    }
    // Retry comes through here again, and a second handler would send each group twice. While the
    // A/B setting is off the flag stays false, so a later call can still subscribe.
    if (m_abSubscribed || !HB_Settings::Instance().Misc().CustomABTestingSettings().mEnable) {
        return;
    }
    m_abSubscribed = true;
    CustomABTestingClientImpl::CreateClient().UpdateABTestingData.Subscribe(
        base::Action<const std::vector<ABTestingDefinition>&>::Bound(
            *this, [from](const std::vector<ABTestingDefinition>& definitions) {
                const std::optional<std::string> group = UserGroupText(definitions);
                // Without a group text, the data given to the SDK earlier stays as it is.
                if (!group) {
                    return;
                }
                sdk::AppsFlyer::setAdditionalData({{"user_group", *group}});
                if (DebugLog) {
                    engine::Debug::Log(std::string(TAG) + ".setAdditionalData(" + *group + ")  - " + from);
                }
            }));
}

void AppsFlyerCilentImpl::SendEvent(const std::string& name, const EventValues& values)
{
    sdk::SdkParams sdkValues;
    EventParams params;
    for (const auto& [key, value] : values) {
        sdkValues.emplace_back(key, value);
        params.Set(key, value);
    }
    sdk::AppsFlyer::sendEvent(name, sdkValues);
    LogServer::SendData(EventTrackingNetwork::None, name, params).Forget();
}

std::string AppsFlyerCilentImpl::CountrySuffix() const
{
    return m_cachedConutryInfo ? "-" + *m_cachedConutryInfo : std::string();
}

void AppsFlyerCilentImpl::WriteFirstOpenTime()
{
    // Rewriting the date at a later start would move the first day forward and spoil the day-1
    // check.
    if (!engine::PlayerPrefs::HasKey(kFirstOpenTimeKey)) {
        engine::PlayerPrefs::SetString(kFirstOpenTimeKey, base::DateTime::UtcNow().ToString("d", DateCulture()));
    }
}

void AppsFlyerCilentImpl::D1RREvent()
{
    if (engine::PlayerPrefs::HasKey(kD1rrKey)) {
        return;
    }
    const std::string stored = engine::PlayerPrefs::GetString(kFirstOpenTimeKey, "");
    base::DateTime first;
    if (!base::DateTime::TryParse(stored, DateCulture(), first)) {
        engine::Debug::LogWarning(std::string(TAG) + " the first-open date is not a date; no day-1 check: " + stored);
        return;
    }
    // The stored date has no time, so it reads back as midnight and whole UTC calendar days are
    // counted. A first open on 10 March at 23:50 and a start on 11 March at 00:10 give 1 day and
    // send the event; a start on 12 March gives 2 and does not. The tick test rejects a clock set
    // back before the first day.
    const base::DateTime now = base::DateTime::UtcNow();
    if (now.Ticks() <= first.Ticks() || (now - first).Days() != 1) {
        return;
    }
    // Marked before sending, so the event goes out at most once even if the send fails.
    engine::PlayerPrefs::SetInt(kD1rrKey, 1);
    SendEvent("D1RR" + CountrySuffix(), {{"d1rr", "user"}});
}

std::optional<std::string> AppsFlyerCilentImpl::ParseCountryReply(const std::string& reply)
{
    std::string json = reply;
    // For callback({"iso_code":"US"}) this keeps {"iso_code":"US"}. Searching for the last ")"
    // preserves parentheses inside the values. A reply without such a pair is parsed whole.
    const std::size_t open = reply.find('(');
    const std::size_t close = reply.rfind(')');
    if (open != std::string::npos && close != std::string::npos && close > open) {
        json = reply.substr(open + 1, close - open - 1);
    }
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // test below.
    const nlohmann::json answer = nlohmann::json::parse(json, nullptr, false);
    if (!answer.is_object()) {
        return std::nullopt;
    }
    const auto it = answer.find("iso_code");
    if (it == answer.end() || !it->is_string()) {
        return std::nullopt;
    }
    std::string code = it->get<std::string>();
    if (!IsCountryCode(code)) {
        return std::nullopt;
    }
    return code;
}

tasks::Task<std::optional<std::string>> AppsFlyerCilentImpl::RequestConutryInfo()
{
    const std::string& address = HB_Settings::Instance().PeopleBasedAttribution().mCountryServiceUrl;
    // Without a configured address no request is made, and event names carry no country.
    if (address.empty()) {
        co_return std::nullopt;
    }
    std::unique_ptr<web::WebRequest> request = web::WebRequest::Get(
        QX::Vantel::Config::APIServiceConfig::ServiceUrl(address, kCountryPath) + "?callback=callback");
    // The later start steps wait for this request, so the limit also bounds their delay.
    request->SetTimeout(kCountryTimeOut);
    auto sending = request->SendWebRequest();
    co_await std::move(sending);
    if (request->result() != web::WebRequest::Result::Success) {
        engine::Debug::LogWarning(std::string(TAG) + " the country lookup failed: " + request->error());
        co_return std::nullopt;
    }
    std::optional<std::string> code = ParseCountryReply(request->text());
    if (!code) {
        engine::Debug::LogWarning(std::string(TAG) + " the country service's reply names no country");
    }
    co_return code;
}

} // namespace Harbinet
