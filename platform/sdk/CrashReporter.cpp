/*
 * Keeps the configuration and the user it is given in one State and appends a record for each call
 * that sets them. The getters return references into that State, so they show later changes and
 * become empty after a reset. Nothing here catches or sends a crash.
 */
#include "platform/sdk/CrashReporter.h"

#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/SdkDispatcher.h"

namespace sdk {

namespace {

constexpr const char* kSdk = "CrashReporter";

// The empty optionals mean "not started" and "no user told", which differs from a configuration or
// user with empty fields.
struct State
{
    std::optional<CrashReporterConfiguration> configuration;
    std::optional<CrashReporterUser> user;
    int32_t starts = 0;
};

State& TheState()
{
    static State state;
    // Registered once, at the first use. The lambda reaches the static state without a capture.
    static const bool registered = (SdkDispatcher::Instance().AddReset([] { state = State{}; }), true);
    (void)registered;
    return state;
}

} // namespace

void CrashReporter::Start(const CrashReporterConfiguration& configuration)
{
    State& state = TheState();
    // A second start replaces the whole configuration and is counted as well.
    state.configuration = configuration;
    ++state.starts;
    // The fields are listed by hand, so a new configuration field reaches the records only if it
    // is added here.
    AnalyticsLog::Instance().Append(kSdk, "start",
                                    {{"autoDetectErrors", configuration.autoDetectErrors},
                                     {"autoDetectAnrs", configuration.autoDetectAnrs},
                                     {"autoTrackSessions", configuration.autoTrackSessions},
                                     {"uniqueLogsTimePeriod", configuration.uniqueLogsTimePeriod},
                                     {"notifyLogLevel", configuration.notifyLogLevel},
                                     {"releaseStage", configuration.releaseStage},
                                     {"maximumBreadcrumbs", configuration.maximumBreadcrumbs},
                                     {"scriptingBackend", configuration.scriptingBackend},
                                     {"runtimeVersion", configuration.runtimeVersion},
                                     {"apiCompatibilityLevel", configuration.apiCompatibilityLevel}});
}

void CrashReporter::SetUser(const std::string& id, const std::string& email, const std::string& name)
{
    // Does not check for an earlier Start; the three values replace the former user together.
    TheState().user = CrashReporterUser{id, email, name};
    AnalyticsLog::Instance().Append(kSdk, "setUser", {{"id", id}, {"email", email}, {"name", name}});
}

const std::optional<CrashReporterConfiguration>& CrashReporter::Configuration()
{
    return TheState().configuration;
}

const std::optional<CrashReporterUser>& CrashReporter::User()
{
    return TheState().user;
}

int32_t CrashReporter::StartCount()
{
    return TheState().starts;
}

void CrashReporter::Reset()
{
    TheState() = State{};
}

} // namespace sdk
