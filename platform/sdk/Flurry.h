#pragma once
// The local analytics agent: an agent built with its flags and key, its version name, events with or
// without parameters, user properties and payment records. Each call goes to the analytics records
// (AnalyticsLog, SDK "Flurry"); the key stays in memory only. Main thread.

#include "platform/sdk/SdkParams.h"

#include <cstdint>
#include <string>

namespace sdk {

enum class FlurryLogLevel : int32_t
{
    Verbose = 2,
    Debug = 3,
    Info = 4,
    Warn = 5,
    Error = 6,
    Assert = 7
};

// Performance metrics the agent collects, as flags.
namespace FlurryPerformance {
inline constexpr int32_t kNone = 0;
inline constexpr int32_t kColdStart = 1;
inline constexpr int32_t kScreenTime = 2;
inline constexpr int32_t kAll = kColdStart | kScreenTime;
} // namespace FlurryPerformance

class Flurry
{
public:
    Flurry() = delete;

    class Builder
    {
    public:
        Builder& WithCrashReporting(bool enabled);
        Builder& WithLogEnabled(bool enabled);
        Builder& WithLogLevel(FlurryLogLevel level);
        Builder& WithMessaging(bool enabled);
        Builder& WithPerformanceMetrics(int32_t metrics);
        // Starts the agent with these flags and the API key.
        void Build(const std::string& apiKey);

    private:
        bool m_crashReporting = false;
        bool m_logEnabled = false;
        FlurryLogLevel m_logLevel = FlurryLogLevel::Warn;
        bool m_messaging = false;
        int32_t m_performanceMetrics = FlurryPerformance::kNone;
    };

    static void SetVersionName(const std::string& versionName);
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const SdkParams& parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
    // A payment record; a product id may be missing.
    static void LogPayment(const std::string& productName, const std::optional<std::string>& productId,
                           int32_t quantity, double price, const std::string& currency,
                           const std::string& transactionId, const SdkParams& parameters);

    // The key the agent was built with (empty before), and how many times it was built.
    static const std::string& ApiKey();
    static int32_t BuildCount();
    // Forgets the key and the count (tests; the engine's Reset runs it too).
    static void Reset();
};

} // namespace sdk
