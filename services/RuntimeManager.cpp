/*
 * Brings the services up and lets the game wait for their first answers. Init creates the
 * dispatcher, then a root object that survives scene loads with one component per enabled module,
 * then records the installation time and announces completion. WaitLoginAndABCallback polls two
 * announcers, login and A/B groups, once a frame until both have answered or the configured time
 * is over. Their sources sit in the process state, where Init supplies a login source only if none
 * was set.
 */
#include "services/RuntimeManager.h"

#include "platform/base/Exceptions.h"
#include "platform/base/NumberParse.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Waits.h"
#include "services/Advertising.h"
#include "services/AppLifecycleManager.h"
#include "services/AppLovinClientImpl.h"
#include "services/CustomAppsFlyerClientImpl.h"
#include "services/EventTracking.h"
#include "services/HB_Settings.h"
#include "services/IStartupAnnouncer.h"
#include "services/Login.h"
#include "services/Misc.h"
#include "services/PeopleBasedAttribution.h"
#include "services/ProcessState.h"
#include "services/RuntimeHelper.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace Harbinet {

namespace {

struct Runtime
{
    bool mIsInitialized = false;
    base::Event<> initialized;
    RuntimeManager::AnnouncerSource login;
    RuntimeManager::AnnouncerSource abTesting;
};

Runtime& State()
{
    // RuntimeManager::Reset clears the flag and the event's subscribers but leaves both announcer
    // sources in place.
    return ProcessState<Runtime>([](Runtime&) { RuntimeManager::Reset(); });
}

// Stands for "no installation time"; Init compares against its ticks to decide whether to write
// one.
const base::DateTime kUnixEpoch(base::DateTime::UnixEpochTicks, base::DateTimeKind::Utc);

// The client a source fetches, or null; one the source cannot fetch is logged and not waited for.
IStartupAnnouncer* Fetch(const RuntimeManager::AnnouncerSource& source, const char* what)
{
    if (!source) {
        return nullptr;
    }
    try {
        return source();
    } catch (const std::exception& e) {
        // Returning null after the log makes the wait count this client as done, so a client that
        // cannot be fetched does not hold up the start.
        engine::Debug::LogError(std::string("[Harbinet] The start-up wait cannot reach the client of ") + what + ": " +
                                e.what());
        return nullptr;
    }
}

} // namespace

void RuntimeManager::Init()
{
    Runtime& runtime = State();
    // A repeated call, or one outside play mode, leaves everything as it is.
    if (runtime.mIsInitialized || !engine::Application::isPlaying()) {
        return;
    }
    RuntimeHelper::Init();
    // A source set before Init is kept; only an empty one gets this default.
    if (!runtime.login) {
        // Fetching the backend client starts its login, also when the login module is off.
        runtime.login = [] { return static_cast<IStartupAnnouncer*>(&Login::CustomAppsFlyerClient()); };
    }

    engine::GameObject* root = engine::GameObject::Create("Harbinet");
    engine::Object::DontDestroyOnLoad(root);
    const HB_Settings& settings = HB_Settings::Instance();
    root->AddComponent<AppLifecycleManager>();
    if (settings.IsAdModuleEnable()) {
        // Registered before the component is added, so the network's client is known by the time
        // Advertising starts to work. The lambda delays making the client until it is asked for.
        Advertising::RegisterClient(AdNetwork::AppLovin,
                                    []() -> IAdClient& { return AppLovinClientImpl::CreateClient(); });
        root->AddComponent<Advertising>();
    }
    if (settings.IsPBAModuleEnable()) {
        root->AddComponent<PeopleBasedAttribution>();
    }
    if (settings.IsEventTrackingModuleEnable()) {
        root->AddComponent<EventTracking>();
    }
    if (settings.IsLoginModuleEnable()) {
        root->AddComponent<Login>();
    }
    if (settings.IsMiscModuleEnable()) {
        root->AddComponent<Misc>();
    }

    // The epoch comes back for a missing and for an unreadable entry, so both are replaced by the
    // current time; a readable date is kept and later starts do not move it.
    if (GetAppInstallationTimestamp().Ticks() == base::DateTime::UnixEpochTicks) {
        engine::PlayerPrefs::SetString(kInstallationTimestampKey, std::to_string(base::DateTime::Now().ToBinary()));
    }

    // Set before the event is raised, so a handler sees IsInitialized as true and a call to Init
    // from it returns at once.
    runtime.mIsInitialized = true;
    runtime.initialized.Invoke();
}

bool RuntimeManager::IsInitialized() noexcept
{
    return State().mIsInitialized;
}

base::Event<>& RuntimeManager::Initialized()
{
    return State().initialized;
}

base::DateTime RuntimeManager::GetAppInstallationTimestamp()
{
    const std::string stored = engine::PlayerPrefs::GetString(kInstallationTimestampKey, "");
    if (stored.empty()) {
        return kUnixEpoch;
    }
    int64_t binary = 0;
    // The stored text is the number ToBinary gave when Init wrote it. Text that does not parse, or
    // a number FromBinary rejects, falls through to the warning and the epoch.
    if (base::TryParseInt64(stored, binary, base::Culture::Invariant())) {
        try {
            return base::DateTime::FromBinary(binary);
        } catch (const base::Exception&) {
            // Out of range: as unreadable as a text that is not a number.
        }
    }
    engine::Debug::LogWarning(
        std::string("[Harbinet] The stored installation time is not a date; counted as missing: ") + stored);
    return kUnixEpoch;
}

// Each announcer is worth half of the progress. With no A/B client, p starts at 0.5 and the
// login's answer brings it to 1; with neither client, the loop is skipped and 1 is reported at
// once.
tasks::Task<void> RuntimeManager::WaitLoginAndABCallback(Progress progress)
{
    const auto report = [&progress](float value) {
        if (progress) {
            progress(value);
        }
    };
    float p = 0.0f;
    bool loginDone = false;
    bool abDone = false;
    IStartupAnnouncer* login = Fetch(State().login, "the user type");
    // A null client is marked done here, which is what keeps the loop below from calling
    // HasAnnounced on it.
    if (login == nullptr || !login->IsSdkAvail()) {
        loginDone = true;
        p += 0.5f;
    }
    IStartupAnnouncer* abTesting = Fetch(State().abTesting, "the A/B groups");
    if (abTesting == nullptr || !abTesting->IsSdkAvail()) {
        abDone = true;
        p += 0.5f;
    }
    // A bound that is not a number ends the wait at once rather than never.
    const double limit = HB_Settings::Instance().StartUpWaitTimeOut();
    const double started = engine::Time::realtimeSinceStartupAsDouble();
    while (!loginDone || !abDone) {
        // Both announcers are asked before the time check, so an answer that arrives in the last
        // frame still counts.
        if (!loginDone && login->HasAnnounced()) {
            loginDone = true;
            p += 0.5f;
        }
        if (!abDone && abTesting->HasAnnounced()) {
            abDone = true;
            p += 0.5f;
        }
        // With a limit of 5, the wait goes on at 4.9 s and ends at 5.0 s. A limit of 0 ends it on
        // the first pass if an answer is still outstanding.
        if ((!loginDone || !abDone) && !(engine::Time::realtimeSinceStartupAsDouble() - started < limit)) {
            const std::string missing = !loginDone && !abDone ? "the user type and the A/B groups"
                                        : !loginDone          ? "the user type"
                                                              : "the A/B groups";
            engine::Debug::LogWarning(
                fmt::format("[Harbinet] The start-up wait ends after {:g} s without {}", limit, missing));
            break;
        }
        report(p);
        // Hands control back to the engine for a frame; the announcers are asked again after it.
        co_await tasks::NextFrame();
    }
    // Reached after a timeout as well, so the caller's progress ends at 1 however the wait ended.
    report(1.0f);
}

void RuntimeManager::SetLoginAnnouncer(AnnouncerSource source)
{
    State().login = std::move(source);
}

void RuntimeManager::SetABTestingAnnouncer(AnnouncerSource source)
{
    State().abTesting = std::move(source);
}

void RuntimeManager::Reset()
{
    Runtime& runtime = State();
    runtime.mIsInitialized = false;
    runtime.initialized.Clear();
}

} // namespace Harbinet
