/*
 * Connects the event-tracking layer to the MV logger SDK. InternalInit attempts the SDK's start
 * first and only then subscribes to the ad client and, when enabled, the A/B testing client, so
 * their callbacks come after the SDK has its settings. Those paths run through Guarded, which
 * turns a standard exception into an error log, while SendEvent has a try block of its own.
 * Settings stays null until InternalInit has set mIsInitialized at its end.
 */
#include "services/MorvoCilentImpl.h"

#include "platform/base/DateTime.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/AppsFlyer.h"
#include "platform/web/UrlPolicy.h"
#include "services/AppLovinClientImpl.h"
#include "services/CustomABTestingClientImpl.h"
#include "services/Device.h"
#include "services/HB_GlobalSettings.h"
#include "services/HB_Settings.h"
#include "services/LogServer.h"
#include "services/MVLoggerSdk.h"
#include "services/UserGroupText.h"

#include <exception>
#include <string>
#include <vector>

namespace Harbinet {

MorvoCilentImpl& MorvoCilentImpl::CreateClient()
{
    return Cached<MorvoCilentImpl>();
}

namespace {

using MVLogger::LoggerAdFormat;
using MVLogger::MVLoggerSdk;

// Runs a call into the SDK's bridge; its failure is logged.
template <class F> void Guarded(const char* what, F&& call)
{
    try {
        call();
    } catch (const std::exception& exception) {
        // The label becomes part of the message: "the user group" gives "[Morvo] the user group
        // failed: " and the exception's text.
        engine::Debug::LogError(std::string("[Morvo] ") + what + " failed: " + exception.what());
    }
}

void LogImpression(LoggerAdFormat format, const sdk::AdInfo& info)
{
    // This runs inside the ad client's event, so containing an SDK exception here keeps it from
    // reaching the code that raised the event.
    Guarded("an advert impression", [&] {
        MVLoggerSdk::Instance().LogAdImpression(format, info.unitId, info.networkName, info.networkPlacement,
                                                info.revenue, MorvoCilentImpl::kCurrencyCode);
    });
}

} // namespace

void MorvoCilentImpl::InternalInit()
{
    // A failure in here does not end InternalInit: the subscriptions below are still made and the
    // client still counts as initialized.
    Guarded("the SDK's start", [this] { StartSdk(); });

    AppLovinClientImpl& adClient = AppLovinClientImpl::CreateClient();
    adClient.RewardedReceivedReward.Subscribe(base::Action<const sdk::AdInfo&>::Bound(
        m_life, [](const sdk::AdInfo& info) { LogImpression(LoggerAdFormat::Rewarded, info); }));
    adClient.InterstitialRevenuePaid.Subscribe(base::Action<const sdk::AdInfo&>::Bound(
        m_life, [](const sdk::AdInfo& info) { LogImpression(LoggerAdFormat::Interstitial, info); }));

    // The switch is read once, at the start; while it is off, this method neither fetches the A/B
    // client nor subscribes to it.
    if (HB_Settings::Instance().Misc().CustomABTestingSettings().mEnable) {
        CustomABTestingClientImpl::CreateClient().UpdateABTestingData.Subscribe(
            base::Action<const std::vector<ABTestingDefinition>&>::Bound(
                m_life, [](const std::vector<ABTestingDefinition>& definitions) {
                    // Definitions that yield no group text leave the SDK's user group as it was.
                    if (const std::optional<std::string> group = UserGroupText(definitions)) {
                        Guarded("the user group", [&group] { MVLoggerSdk::Instance().SetUserGroup(*group); });
                    }
                }));
    }
    mIsInitialized = true;
}

// Hands the SDK its whole configuration and starts it last, so InitializeSdk runs with the
// identifiers, mediation and address already set. An exception on the way skips the remaining
// steps and is logged by the Guarded call in InternalInit.
void MorvoCilentImpl::StartSdk()
{
    const HB_Settings& settings = HB_Settings::Instance();
    const MorvoSettings& morvo = settings.EventTracking().mMorvo;
    MVLoggerSdk& logger = MVLoggerSdk::Instance();
    logger.SetVerboseLogging(HB_GlobalSettings::IsTestingMode());
    logger.SetUserId(Device::UUIDInKeychain());
    logger.SetAppsflyerDeviceId(sdk::AppsFlyer::getAppsFlyerId());
    // The rewarded network of the Android defaults alone decides the mediation: AppLovin gives
    // max, every other value gives ironsource.
    logger.SetAdMediation(settings.Advertising().mAndroidDefaultAdNetworks.mRewardedAdNetwork ==
                                  RewardedAdNetwork::AppLovin
                              ? MVLogger::LoggerMediationProvider::max
                              : MVLogger::LoggerMediationProvider::ironsource);
    if (!morvo.mBaseUrlString.empty()) {
        const web::UrlPolicy::Verdict verdict = web::UrlPolicy::Check(morvo.mBaseUrlString);
        // A refused address is logged with its reason and not passed on; the SDK's start goes on
        // without it.
        if (verdict.refusal) {
            engine::Debug::LogError("[Morvo] The SDK's base address is not used: " + *verdict.refusal);
        } else {
            logger.SetBaseUrlString(morvo.mBaseUrlString);
        }
    }
    // The key's presence marks a later start, so the register time and version are handed over
    // only while it is absent.
    if (!engine::PlayerPrefs::HasKey(kFirstOpenTimeKey)) {
        const base::DateTime now = base::DateTime::UtcNow();
        engine::PlayerPrefs::SetString(kFirstOpenTimeKey, now.ToString("d", base::Culture::Invariant()));
        // Ticks since the Unix epoch become whole milliseconds; the integer division drops the
        // rest, so 2.5 ms after the epoch gives 2.
        logger.SetUserRegisterTime((now.Ticks() - base::DateTime::UnixEpochTicks) /
                                   base::TimeSpan::TicksPerMillisecond);
        logger.SetUserRegisterVersion(engine::Application::version());
    }
    logger.InitializeSdk();
}

void MorvoCilentImpl::SendEvent(const std::string& key, const EventParams& params)
{
    if (key.empty()) {
        return;
    }
    // The member is reused between events; without clearing it, names from the previous event
    // would be sent with this one.
    m_EventObjectValues.Clear();
    for (const auto& [name, value] : params) {
        m_EventObjectValues.Set(name, value.value_or("UNKNOWN"));
    }
    try {
        MVLogger::MVLoggerSdk::Instance().LogEvent(key, m_EventObjectValues);
    } catch (const std::exception& exception) {
        engine::Debug::LogException(exception);
    }
    // Stands after the try block so that an SDK failure cannot skip it. The copy gets the original
    // params, in which a missing value is still missing, and its task is not awaited.
    LogServer::SendData(EventTrackingNetwork::Morvo, key, params).Forget();
}

const EventTrackingNetworkSettings* MorvoCilentImpl::Settings() const
{
    return mIsInitialized ? &HB_Settings::Instance().EventTracking().mMorvo : nullptr;
}

} // namespace Harbinet
