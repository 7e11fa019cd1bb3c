#pragma once
// The local crash reporter: started once with its configuration, then told who the user is. Every field
// of the configuration but its key is written to the analytics records (SDK "CrashReporter"); the key
// stays in memory only. Main thread.

#include <cstdint>
#include <optional>
#include <string>

namespace sdk {

struct CrashReporterConfiguration
{
    std::string apiKey;
    bool autoDetectErrors = true;
    // Reports an application that stops responding.
    bool autoDetectAnrs = true;
    bool autoTrackSessions = true;
    // Identical log messages are reported at most once per this many seconds.
    double uniqueLogsTimePeriod = 5.0;
    // The least log severity reported (error 0, assert 1, warning 2, log 3, exception 4).
    int32_t notifyLogLevel = 4;
    std::string releaseStage = "production";
    int32_t maximumBreadcrumbs = 25;
    std::string scriptingBackend;
    std::string runtimeVersion;
    std::string apiCompatibilityLevel;
};

struct CrashReporterUser
{
    std::string id;
    std::string email;
    std::string name;
};

class CrashReporter
{
public:
    CrashReporter() = delete;

    static void Start(const CrashReporterConfiguration& configuration);
    static void SetUser(const std::string& id, const std::string& email, const std::string& name);

    // What the reporter was started with and told; nothing before.
    static const std::optional<CrashReporterConfiguration>& Configuration();
    static const std::optional<CrashReporterUser>& User();
    static int32_t StartCount();
    // Forgets everything (tests; the engine's Reset runs it too).
    static void Reset();
};

} // namespace sdk
