#pragma once
// The system's one entry to the MV SDK: forwards every operation to the implementation it holds (the
// Android bridge unless a test or the desktop sets another). Main thread.

#include "services/IMVLoggerSdk.h"
#include "services/MorvoSingleton.h"

#include <memory>

namespace MVLogger {

class MVLoggerSdk : public Utils::MorvoSingleton<MVLoggerSdk>
{
public:
    static constexpr const char* VERSION = "2.7";

    MVLoggerSdk();

    // Replaces the implementation (the desktop's log lines, say).
    void SetLoggerSdk(std::unique_ptr<IMVLoggerSdk> loggerSdk) { m_LoggerSdk = std::move(loggerSdk); }

    std::string GetCustomerUserId() { return m_LoggerSdk->GetCustomerUserId(); }
    void InitializeSdk() { m_LoggerSdk->InitializedSdk(); }
    void InitializeSdk(std::function<void()> callback) { m_LoggerSdk->InitializedSdk(std::move(callback)); }
    // Passes the member's name ("max", "gromore", "ironsource").
    void SetAdMediation(LoggerMediationProvider provider) { m_LoggerSdk->SetAdMediation(ToString(provider)); }
    void SetVerboseLogging(bool enabled) { m_LoggerSdk->SetVerboseLogging(enabled); }
    // Always false.
    bool IsVerboseLogging() const noexcept { return false; }
    void SetIsDebugMode(bool enabled) { m_LoggerSdk->SetIsDebugMode(enabled); }
    void SetBaseUrlString(const std::string& url) { m_LoggerSdk->SetBaseUrlString(url); }
    void SetUserId(const std::string& userId) { m_LoggerSdk->SetUserId(userId); }
    void SetUserGroup(const std::string& group) { m_LoggerSdk->SetUserGroup(group); }
    void SetAppsflyerDeviceId(const std::string& id) { m_LoggerSdk->SetAppsflyerDeviceId(id); }
    void SetAdjustDeviceId(const std::string& id) { m_LoggerSdk->SetAdjustDeviceId(id); }
    void SetIDFA(const std::string& idfa) { m_LoggerSdk->SetIDFA(idfa); }
    void SetUserRegisterTime(int64_t time) { m_LoggerSdk->SetUserRegisterTime(time); }
    void SetUserRegisterVersion(const std::string& version) { m_LoggerSdk->SetUserRegisterVersion(version); }
    void LogEvent(const std::string& eventName, const EventValues& parameters)
    {
        m_LoggerSdk->LogEvent(eventName, parameters);
    }
    void LogPurchase(const std::string& eventName, const EventValues& parameters)
    {
        m_LoggerSdk->LogPurchase(eventName, parameters);
    }
    void LogAdImpression(LoggerAdFormat adFormat, const std::string& adUnitId, const std::string& platform,
                         const std::string& placementId, double revenue, const std::string& currencyCode)
    {
        m_LoggerSdk->LogAdImpression(static_cast<int32_t>(adFormat), adUnitId, platform, placementId, revenue,
                                     currencyCode);
    }
    void LogAdClick(LoggerAdFormat adFormat, const std::string& adUnitId, const std::string& platform,
                    const std::string& placementId, double revenue, const std::string& currencyCode)
    {
        m_LoggerSdk->LogAdClick(static_cast<int32_t>(adFormat), adUnitId, platform, placementId, revenue, currencyCode);
    }
    void Flush() { m_LoggerSdk->Flush(); }

    // "Rewarded Video" -> Rewarded, "Interstitial", "Banner"; anything else unknown (exact comparison).
    static LoggerAdFormat MVReformIronsourceAdFormat(const std::string& format);

private:
    std::unique_ptr<IMVLoggerSdk> m_LoggerSdk;
};

} // namespace MVLogger
