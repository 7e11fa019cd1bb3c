#pragma once
// The MV SDK through the Android bridge: each operation asks the SDK class's getInstance(activity) anew, then
// calls the SDK's method with the Java argument types of its signature. Event parameters go as one JSON
// object text. A Java exception reaches the caller. Main thread.

#include "services/IMVLoggerSdk.h"

namespace MVLogger {

class MVLoggerSdkAndroid : public IMVLoggerSdk
{
public:
    std::string GetCustomerUserId() override;
    void InitializedSdk() override;
    void InitializedSdk(std::function<void()> callback) override;
    void SetAdMediation(const std::string& mediation) override;
    void SetVerboseLogging(bool enabled) override;
    void SetIsDebugMode(bool enabled) override;
    void SetBaseUrlString(const std::string& url) override;
    void SetUserId(const std::string& userId) override;
    void SetUserGroup(const std::string& group) override;
    void SetAppsflyerDeviceId(const std::string& id) override;
    void SetAdjustDeviceId(const std::string& id) override;
    // Android has no such identifier: does nothing.
    void SetIDFA(const std::string& idfa) override;
    void SetUserRegisterTime(int64_t time) override;
    void SetUserRegisterVersion(const std::string& version) override;
    void LogEvent(const std::string& eventName, const EventValues& parameters) override;
    void LogPurchase(const std::string& eventName, const EventValues& parameters) override;
    void LogAdImpression(int32_t adFormat, const std::string& adUnitId, const std::string& platform,
                         const std::string& placementId, double revenue, const std::string& currencyCode) override;
    void LogAdClick(int32_t adFormat, const std::string& adUnitId, const std::string& platform,
                    const std::string& placementId, double revenue, const std::string& currencyCode) override;
    void Flush() override;

    // The SDK's purchase record by its parts: logPurchase(String, String, String, double, String, String).
    void LogPurchase(const std::string& eventName, const std::string& productId, const std::string& productName,
                     double price, const std::string& currencyCode, const std::string& receipt);
    using IMVLoggerSdk::LogPurchase;
};

} // namespace MVLogger
