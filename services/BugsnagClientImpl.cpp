/*
 * Starts the crash reporter from the stored settings and then names the device as its user.
 * InternalInit fills one configuration object, hands it over in a single Start call, and only
 * afterwards sets the user.
 */
#include "services/BugsnagClientImpl.h"

#include "platform/engine/Debug.h"
#include "platform/engine/EngineVersion.h"
#include "platform/sdk/CrashReporter.h"
#include "services/Device.h"
#include "services/HB_Settings.h"

#include <string>

namespace Harbinet {

namespace {

#ifdef NDEBUG
// Chosen at compile time: a build with NDEBUG defined reports as "production".
constexpr const char* kReleaseStage = "production";
#else
constexpr const char* kReleaseStage = "development";
#endif

} // namespace

void BugsnagClientImpl::InternalInit()
{
    const BugsnagSettings& settings = HB_Settings::Instance().Misc().Bugsnag();
    sdk::CrashReporterConfiguration configuration;
    configuration.apiKey = settings.mAppKey.Id();
    // Returning here leaves mIsInitialized unset, so the client does not pass for a started one.
    if (configuration.apiKey.empty()) {
        engine::Debug::LogError(
            "[Harbinet] The crash reporter does not start: the services settings give it no API key");
        return;
    }
    configuration.autoDetectErrors = true;
    configuration.autoDetectAnrs = true;
    configuration.autoTrackSessions = true;
    configuration.uniqueLogsTimePeriod = 5.0;
    configuration.notifyLogLevel = settings.NotifyLevel();
    configuration.releaseStage = kReleaseStage;
    configuration.maximumBreadcrumbs = 25;
    configuration.scriptingBackend = "Native";
    configuration.runtimeVersion = std::string(engine::kEngineName) + engine::kEngineVersion;
    configuration.apiCompatibilityLevel = "C++20";
    sdk::CrashReporter::Start(configuration);
    mIsInitialized = true;

    const std::string id = Device::UUIDInKeychain();
    sdk::CrashReporter::SetUser(id, id + "@" + settings.mUserEmailDomain, id);
}

} // namespace Harbinet
