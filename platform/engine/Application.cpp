/*
 * Holds the program's process-wide state: its identity, its directories, which thread is the main
 * one, and whether it is paused, focused or quitting. Everything but the events sits in one State
 * block, with strings behind a mutex and simple values in atomics, so getters may run on different
 * threads. Changes of pause and focus are passed to subscribers once per real change, and pausing,
 * losing focus and quitting also save the preferences. Reset puts the whole back to its starting
 * values.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

// Also the folder name under the data and cache roots, so changing it changes where existing data
// is looked for.
constexpr const char* kProductName = "Bingo";
constexpr const char* kCompanyName = "QX";
constexpr const char* kDefaultIdentifier = "com.qx.bingo";
constexpr const char* kVersion = "1.0.0";

// The mutex guards the two paths and the identifier. The atomics are independent of it and of one
// another, so reading two of them gives no consistent snapshot.
struct State
{
    std::mutex mutex;
    // Both paths stay unset until first asked for, which is when the environment is read.
    std::optional<std::string> persistentDataPath;
    std::optional<std::string> temporaryCachePath;
    std::string identifier = kDefaultIdentifier;

    // The default id belongs to no running thread and means that none has claimed the role yet.
    std::atomic<std::thread::id> mainThread{};
    std::atomic<int> targetFrameRate{-1};
    std::atomic<bool> runInBackground{false};
    std::atomic<NetworkReachability> reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
    std::atomic<bool> quitRequested{false};
    // Separate from the request: this one records that the quitting event has already been raised.
    std::atomic<bool> quitNotified{false};
    std::atomic<bool> paused{false};
    std::atomic<bool> focused{true};
};

// Never destroyed, so that threads still logging while the process exits find it intact.
State& GetState()
{
    static State* state = new State();
    return *state;
}

std::string EnvironmentValue(const char* name)
{
    // An unset variable and an empty one look the same to the callers.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string HomeDirectory()
{
    std::string home = EnvironmentValue("HOME");
    if (!home.empty())
        return home;
    // Without HOME, as in some service environments, the password database is asked; /tmp is the
    // last resort, so the result is never an empty path.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "/tmp";
}

// A base directory named by an XDG variable counts only when absolute.
std::string XdgDirectory(const char* variable)
{
    std::string value = EnvironmentValue(variable);
    return !value.empty() && value.front() == '/' ? value : std::string();
}

std::string SelectPersistentDataPath()
{
    // This override is taken as it stands: it may be relative and gets no product folder.
    // XDG_DATA_HOME=/srv/data, by contrast, gives /srv/data/Bingo.
    if (std::string dir = EnvironmentValue("BINGO_DATA_DIR"); !dir.empty())
        return dir;
    if (std::string xdg = XdgDirectory("XDG_DATA_HOME"); !xdg.empty())
        return (std::filesystem::path(xdg) / kProductName).string();
    return (std::filesystem::path(HomeDirectory()) / ".local" / "share" / kProductName).string();
}

std::string SelectTemporaryCachePath()
{
    if (std::string xdg = XdgDirectory("XDG_CACHE_HOME"); !xdg.empty())
        return (std::filesystem::path(xdg) / kProductName).string();
    // The fallback is under /tmp, not the home directory, so cached files may disappear between
    // runs of the system.
    return (std::filesystem::path("/tmp") / kProductName).string();
}

// Reads the cached path, choosing and creating it on first use. A directory that cannot be created is
// reported once; the path is still given, so that callers report their own failures against it.
std::string CachedDirectory(std::optional<std::string> State::*slot, std::string (*select)())
{
    State& state = GetState();
    std::string path;
    {
        // The lock covers only the choice of the path. Creating the directory and logging come
        // after its release, because a log handler that asks for a path or the identifier would
        // otherwise block on the same mutex.
        std::lock_guard lock(state.mutex);
        // Once chosen, the path is returned without reading the environment or touching the disk
        // again, until Reset.
        if (state.*slot)
            return *(state.*slot);
        path = select();
        state.*slot = path;
    }
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        Debug::LogError("Cannot create the directory " + path + ": " + error.message());
    return path;
}

} // namespace

void Application::InitializeMainThread()
{
    std::thread::id none{};
    // Only the first claim succeeds; later calls, from whatever thread, leave the recorded one in
    // place.
    GetState().mainThread.compare_exchange_strong(none, std::this_thread::get_id());
}

bool Application::IsMainThread()
{
    State& state = GetState();
    std::thread::id current = state.mainThread.load();
    // Asking before any claim makes the asking thread the main one, so InitializeMainThread should
    // run before other threads can ask.
    if (current == std::thread::id{}) {
        InitializeMainThread();
        // Read again because another thread may have won the claim in between.
        current = state.mainThread.load();
    }
    return current == std::this_thread::get_id();
}

void Application::ResetMainThread()
{
    // The role becomes free, and the next thread to initialize or ask takes it.
    GetState().mainThread.store(std::thread::id{});
}

std::string Application::persistentDataPath()
{
    return CachedDirectory(&State::persistentDataPath, &SelectPersistentDataPath);
}

std::string Application::temporaryCachePath()
{
    return CachedDirectory(&State::temporaryCachePath, &SelectTemporaryCachePath);
}

std::string Application::productName()
{
    return kProductName;
}

std::string Application::companyName()
{
    return kCompanyName;
}

std::string Application::identifier()
{
    State& state = GetState();
    // The copy to return is made while the lock is held, so a concurrent SetIdentifier cannot
    // disturb it.
    std::lock_guard lock(state.mutex);
    return state.identifier;
}

void Application::SetIdentifier(std::string identifier)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.identifier = std::move(identifier);
}

std::string Application::version()
{
    return kVersion;
}

RuntimePlatform Application::platform() noexcept
{
    return RuntimePlatform::LinuxPlayer;
}

bool Application::isEditor() noexcept
{
    return false;
}

bool Application::isPlaying() noexcept
{
    return true;
}

int Application::targetFrameRate() noexcept
{
    return GetState().targetFrameRate.load();
}

void Application::SetTargetFrameRate(int frameRate) noexcept
{
    GetState().targetFrameRate.store(frameRate);
}

bool Application::runInBackground() noexcept
{
    return GetState().runInBackground.load();
}

void Application::SetRunInBackground(bool run) noexcept
{
    GetState().runInBackground.store(run);
}

NetworkReachability Application::internetReachability() noexcept
{
    return GetState().reachability.load();
}

void Application::SetInternetReachability(NetworkReachability reachability) noexcept
{
    // Only the value is stored: no event is raised, and the getter does not probe the network.
    GetState().reachability.store(reachability);
}

void Application::Quit() noexcept
{
    // Only raises a flag, so it can be called from anywhere, even within an event handler;
    // subscribers and saving wait for NotifyQuitting.
    GetState().quitRequested.store(true);
}

bool Application::IsQuitRequested() noexcept
{
    return GetState().quitRequested.load();
}

void Application::NotifyQuitting()
{
    // The exchange lets exactly one caller through, even when several threads arrive together;
    // later calls do nothing until Reset.
    if (GetState().quitNotified.exchange(true))
        return;
    // A failing subscriber must not cost the player's data: it is logged and the preferences are saved.
    try {
        quitting().Invoke();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    PlayerPrefs::Save();
}

void Application::SetPaused(bool paused)
{
    // The exchange stores the new value and yields the old one, so a repeated SetPaused(true)
    // raises nothing. Handlers already see the new value through isPaused.
    if (GetState().paused.exchange(paused) == paused)
        return;
    // A paused program may be ended without another frame: what its handlers changed reaches the disk now,
    // even when one of them fails.
    try {
        pauseChanged().Invoke(paused);
    } catch (...) {
        if (paused)
            PlayerPrefs::Save();
        // Unlike a failure while quitting, this one reaches the caller, after the save.
        throw;
    }
    if (paused)
        PlayerPrefs::Save();
}

// Works as SetPaused does with the sense reversed: the preferences are saved when focus is lost,
// not when it is gained.
void Application::SetFocused(bool focused)
{
    if (GetState().focused.exchange(focused) == focused)
        return;
    try {
        focusChanged().Invoke(focused);
    } catch (...) {
        if (!focused)
            PlayerPrefs::Save();
        throw;
    }
    if (!focused)
        PlayerPrefs::Save();
}

bool Application::isPaused() noexcept
{
    return GetState().paused.load();
}

bool Application::isFocused() noexcept
{
    return GetState().focused.load();
}

base::Event<>& Application::quitting()
{
    // Created on first use and deliberately never destroyed, like the other events below, so a
    // reference stays valid even during process exit.
    static auto* event = new base::Event<>();
    return *event;
}

base::Event<bool>& Application::pauseChanged()
{
    static auto* event = new base::Event<bool>();
    return *event;
}

base::Event<bool>& Application::focusChanged()
{
    static auto* event = new base::Event<bool>();
    return *event;
}

Application::LogHandlerEvent& Application::logMessageReceived()
{
    static auto* event = new LogHandlerEvent();
    return *event;
}

Application::ThreadedLogHandlerEvent& Application::logMessageReceivedThreaded()
{
    static auto* event = new ThreadedLogHandlerEvent();
    return *event;
}

// Meant for a moment when no other thread uses this class, since the fields are restored one by
// one and not as a single step.
void Application::Reset()
{
    State& state = GetState();
    {
        std::lock_guard lock(state.mutex);
        // Dropping the paths makes the next request read the environment again, so a changed
        // BINGO_DATA_DIR takes effect; directories already created stay on disk.
        state.persistentDataPath.reset();
        state.temporaryCachePath.reset();
        state.identifier = kDefaultIdentifier;
    }
    state.mainThread.store(std::thread::id{});
    state.targetFrameRate.store(-1);
    state.runInBackground.store(false);
    state.reachability.store(NetworkReachability::ReachableViaLocalAreaNetwork);
    state.quitRequested.store(false);
    state.quitNotified.store(false);
    state.paused.store(false);
    state.focused.store(true);
    // The events are emptied, not replaced, so references to them remain usable, but every
    // subscriber has to subscribe again.
    quitting().Clear();
    pauseChanged().Clear();
    focusChanged().Clear();
    logMessageReceived().Clear();
    logMessageReceivedThreaded().Clear();
}

} // namespace engine
