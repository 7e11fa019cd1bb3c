#pragma once
// The MV analytics SDK's operations, as the bridge offers them. The SDK reports nothing back: its failures
// stay inside it, and an exception of the Android bridge reaches the caller.

#include "platform/base/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <string>

namespace MVLogger {

// Event parameters as the SDK takes them, in their order.
using EventValues = base::OrderedMap<std::string, std::string>;

enum class LoggerMediationProvider : int32_t
{
    max = 0,
    gromore = 1,
    ironsource = 2,
};

enum class LoggerAdFormat : int32_t
{
    Rewarded = 0,
    Interstitial = 1,
    Banner = 2,
    Native = 3,
    unknown = 4,
};

std::string ToString(LoggerMediationProvider provider);
std::string ToString(LoggerAdFormat format);

class IMVLoggerSdk
{
public:
    virtual ~IMVLoggerSdk() = default;

    virtual std::string GetCustomerUserId() = 0;
    virtual void InitializedSdk() = 0;
    // The callback (which may be empty) runs once the SDK reports it started.
    virtual void InitializedSdk(std::function<void()> callback) = 0;
    virtual void SetAdMediation(const std::string& mediation) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetIsDebugMode(bool enabled) = 0;
    virtual void SetBaseUrlString(const std::string& url) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserGroup(const std::string& group) = 0;
    virtual void SetAppsflyerDeviceId(const std::string& id) = 0;
    virtual void SetAdjustDeviceId(const std::string& id) = 0;
    virtual void SetIDFA(const std::string& idfa) = 0;
    // Milliseconds since 1970-01-01 UTC.
    virtual void SetUserRegisterTime(int64_t time) = 0;
    virtual void SetUserRegisterVersion(const std::string& version) = 0;
    virtual void LogEvent(const std::string& eventName, const EventValues& parameters) = 0;
    virtual void LogPurchase(const std::string& eventName, const EventValues& parameters) = 0;
    virtual void LogAdImpression(int32_t adFormat, const std::string& adUnitId, const std::string& platform,
                                 const std::string& placementId, double revenue, const std::string& currencyCode) = 0;
    virtual void LogAdClick(int32_t adFormat, const std::string& adUnitId, const std::string& platform,
                            const std::string& placementId, double revenue, const std::string& currencyCode) = 0;
    virtual void Flush() = 0;
};

} // namespace MVLogger
