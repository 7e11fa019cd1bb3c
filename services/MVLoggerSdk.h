#pragma once
// The system's one entry to the MV SDK: forwards every operation to the implementation it holds (the
// Android bridge unless a test or the desktop sets another), or to the desktop component it was given while
// that component lives. Main thread.

#include "platform/engine/Ref.h"
#include "services/IMVLoggerSdk.h"
#include "services/MVLoggerSdkEditor.h"
#include "services/MorvoSingleton.h"

#include <memory>

namespace MVLogger {

class MVLoggerSdk : public Utils::MorvoSingleton<MVLoggerSdk>
{
public:
    static constexpr const char* VERSION = "2.7";

    MVLoggerSdk();

    // Replaces the implementation; none puts the Android bridge back. Drops a component given before.
    void SetLoggerSdk(std::unique_ptr<IMVLoggerSdk> loggerSdk);
    // Sends to the desktop component while it lives; once it is destroyed, to the held implementation again.
    void SetLoggerSdk(engine::Ref<MVLoggerSdkEditor> component) { m_component = component; }

    std::string GetCustomerUserId() { return Sdk().GetCustomerUserId(); }
    void InitializeSdk() { Sdk().InitializedSdk(); }
    void InitializeSdk(std::function<void()> callback) { Sdk().InitializedSdk(std::move(callback)); }
    // Passes the member's name ("max", "gromore", "ironsource").
    void SetAdMediation(LoggerMediationProvider provider) { Sdk().SetAdMediation(ToString(provider)); }
    void SetVerboseLogging(bool enabled) { Sdk().SetVerboseLogging(enabled); }
    // Always false.
    bool IsVerboseLogging() const noexcept { return false; }
    void SetIsDebugMode(bool enabled) { Sdk().SetIsDebugMode(enabled); }
    void SetBaseUrlString(const std::string& url) { Sdk().SetBaseUrlString(url); }
    void SetUserId(const std::string& userId) { Sdk().SetUserId(userId); }
    void SetUserGroup(const std::string& group) { Sdk().SetUserGroup(group); }
    void SetAppsflyerDeviceId(const std::string& id) { Sdk().SetAppsflyerDeviceId(id); }
    void SetAdjustDeviceId(const std::string& id) { Sdk().SetAdjustDeviceId(id); }
    void SetIDFA(const std::string& idfa) { Sdk().SetIDFA(idfa); }
    void SetUserRegisterTime(int64_t time) { Sdk().SetUserRegisterTime(time); }
    void SetUserRegisterVersion(const std::string& version) { Sdk().SetUserRegisterVersion(version); }
    void LogEvent(const std::string& eventName, const EventValues& parameters)
    {
        Sdk().LogEvent(eventName, parameters);
    }
    void LogPurchase(const std::string& eventName, const EventValues& parameters)
    {
        Sdk().LogPurchase(eventName, parameters);
    }
    void LogAdImpression(LoggerAdFormat adFormat, const std::string& adUnitId, const std::string& platform,
                         const std::string& placementId, double revenue, const std::string& currencyCode)
    {
        Sdk().LogAdImpression(static_cast<int32_t>(adFormat), adUnitId, platform, placementId, revenue, currencyCode);
    }
    void LogAdClick(LoggerAdFormat adFormat, const std::string& adUnitId, const std::string& platform,
                    const std::string& placementId, double revenue, const std::string& currencyCode)
    {
        Sdk().LogAdClick(static_cast<int32_t>(adFormat), adUnitId, platform, placementId, revenue, currencyCode);
    }
    void Flush() { Sdk().Flush(); }

    // "Rewarded Video" -> Rewarded, "Interstitial", "Banner"; anything else unknown (exact comparison).
    static LoggerAdFormat MVReformIronsourceAdFormat(const std::string& format);

private:
    IMVLoggerSdk& Sdk() const
    {
        if (MVLoggerSdkEditor* component = m_component.get()) {
            return *component;
        }
        return *m_LoggerSdk;
    }

    std::unique_ptr<IMVLoggerSdk> m_LoggerSdk;
    engine::Ref<MVLoggerSdkEditor> m_component;
};

} // namespace MVLogger
