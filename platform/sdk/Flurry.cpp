/*
 * Turns each call on the agent into a record in AnalyticsLog. A Builder gathers flags through
 * chained setters, and Build writes them out and keeps the key and a count in the shared State.
 * The logging calls do not look at that State, so they are recorded whether or not an agent was
 * built.
 */
#include "platform/sdk/Flurry.h"

#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/SdkDispatcher.h"

namespace sdk {

namespace {

constexpr const char* kSdk = "Flurry";

struct State
{
    std::string apiKey;
    int32_t builds = 0;
};

State& TheState()
{
    static State state;
    // Runs once, when the state is first used, so the dispatcher's reset clears it from then on.
    static const bool registered = (SdkDispatcher::Instance().AddReset([] { state = State{}; }), true);
    (void)registered;
    return state;
}

void Record(const char* call, nlohmann::ordered_json args)
{
    AnalyticsLog::Instance().Append(kSdk, call, std::move(args));
}

} // namespace

// Returns the builder itself, as the other setters do, so calls can be chained up to Build.
Flurry::Builder& Flurry::Builder::WithCrashReporting(bool enabled)
{
    m_crashReporting = enabled;
    return *this;
}

Flurry::Builder& Flurry::Builder::WithLogEnabled(bool enabled)
{
    m_logEnabled = enabled;
    return *this;
}

Flurry::Builder& Flurry::Builder::WithLogLevel(FlurryLogLevel level)
{
    m_logLevel = level;
    return *this;
}

Flurry::Builder& Flurry::Builder::WithMessaging(bool enabled)
{
    m_messaging = enabled;
    return *this;
}

Flurry::Builder& Flurry::Builder::WithPerformanceMetrics(int32_t metrics)
{
    // Replaces the earlier flags rather than adding to them; to ask for both metrics pass kAll,
    // which is 1 | 2 = 3.
    m_performanceMetrics = metrics;
    return *this;
}

// Leaves the builder's flags as they are, so the same builder can build again. Each build replaces
// the key and raises the count.
void Flurry::Builder::Build(const std::string& apiKey)
{
    State& state = TheState();
    state.apiKey = apiKey;
    ++state.builds;
    // Flags that were never set are recorded with their defaults; the log level goes in as its
    // number, 5 for Warn.
    Record("build", {{"crashReporting", m_crashReporting},
                     {"logEnabled", m_logEnabled},
                     {"logLevel", static_cast<int32_t>(m_logLevel)},
                     {"messaging", m_messaging},
                     {"performanceMetrics", m_performanceMetrics}});
}

void Flurry::SetVersionName(const std::string& versionName)
{
    Record("setVersionName", {{"versionName", versionName}});
}

void Flurry::LogEvent(const std::string& eventName)
{
    // Without parameters the record has no "parameters" entry at all, unlike the overload below.
    Record("logEvent", {{"eventName", eventName}});
}

void Flurry::LogEvent(const std::string& eventName, const SdkParams& parameters)
{
    Record("logEvent", {{"eventName", eventName}, {"parameters", ToJson(parameters)}});
}

void Flurry::SetUserProperty(const std::string& name, const std::string& value)
{
    Record("setUserProperty", {{"name", name}, {"value", value}});
}

void Flurry::LogPayment(const std::string& productName, const std::optional<std::string>& productId, int32_t quantity,
                        double price, const std::string& currency, const std::string& transactionId,
                        const SdkParams& parameters)
{
    // A missing product id is written as JSON null, so the entry is present in each payment record
    // and differs from an empty id.
    Record("logPayment", {{"productName", productName},
                          {"productId", productId ? nlohmann::ordered_json(*productId) : nlohmann::ordered_json()},
                          {"quantity", quantity},
                          {"price", price},
                          {"currency", currency},
                          {"transactionId", transactionId},
                          {"parameters", ToJson(parameters)}});
}

const std::string& Flurry::ApiKey()
{
    return TheState().apiKey;
}

int32_t Flurry::BuildCount()
{
    return TheState().builds;
}

void Flurry::Reset()
{
    TheState() = State{};
}

} // namespace sdk
