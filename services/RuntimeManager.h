#pragma once
// Starts the services runtime once: the main-thread dispatcher, then the persistent root object "Harbinet"
// with the life-cycle forwarding and each module the settings enable, in the order adverts, attribution,
// event tracking, login, miscellaneous (each module starts as it is added). Main thread.

#include "platform/base/DateTime.h"
#include "platform/base/Event.h"
#include "platform/tasks/Task.h"

#include <functional>

namespace Harbinet {

class IStartupAnnouncer;

class RuntimeManager
{
public:
    RuntimeManager() = delete;

    // A receiver of progress values 0..1.
    using Progress = std::function<void(float)>;
    // Fetches a client for the start-up wait (which may create and start it); null when there is none.
    using AnnouncerSource = std::function<IStartupAnnouncer*()>;

    static constexpr const char* kInstallationTimestampKey = "HB_APP_INSTALLATION_TIMESTAMP";

    // Starts the runtime; later calls do nothing.
    static void Init();
    static bool IsInitialized() noexcept;
    // Raised at the end of Init.
    static base::Event<>& Initialized();

    // The local time of the first start of the runtime on this installation, or the Unix epoch (UTC) when
    // none is stored or the stored text is not a binary date.
    static base::DateTime GetAppInstallationTimestamp();

    // Completes once the backend client has named the user type and the A/B client has announced the
    // groups (a client that is missing or unavailable is not waited for), reporting 0, 0.5 or 1 to
    // progress each frame meanwhile and 1 at the end. After the settings' StartUpWaitTimeOut seconds of
    // real time it completes all the same, logging what is missing; a later announcement still applies.
    [[nodiscard]] static tasks::Task<void> WaitLoginAndABCallback(Progress progress);
    // How the wait fetches the backend client and the A/B client.
    static void SetLoginAnnouncer(AnnouncerSource source);
    static void SetABTestingAnnouncer(AnnouncerSource source);

    // Tests: forgets that the runtime started (the engine's Reset does too).
    static void Reset();
};

} // namespace Harbinet
