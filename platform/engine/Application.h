#pragma once
// The running program as the game sees it: where its files go, who it is, whether it is quitting, paused
// or focused, and the log-message events that Debug raises. All state is process-wide; Reset() restores
// the start-up state for tests.

#include "platform/base/Event.h"
#include "platform/engine/LogType.h"
#include "platform/engine/ThreadedEvent.h"

#include <string>

namespace engine {

enum class RuntimePlatform
{
    LinuxPlayer,
    WindowsPlayer,
    OSXPlayer,
    Android,
    IPhonePlayer
};

enum class NetworkReachability
{
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class Application
{
public:
    using LogHandlerEvent = base::Event<const std::string&, const std::string&, LogType>;
    using ThreadedLogHandlerEvent = ThreadedEvent<const std::string&, const std::string&, LogType>;

    Application() = delete;

    // Makes the calling thread the main thread unless one is already set. The frame loop calls it when the
    // engine starts; without a call, the first thread to ask IsMainThread() becomes the main thread.
    static void InitializeMainThread();
    static bool IsMainThread();
    // Tests: forget the main thread, so the next InitializeMainThread()/IsMainThread() sets it anew.
    static void ResetMainThread();

    // $BINGO_DATA_DIR when set, else $XDG_DATA_HOME/<productName>, else ~/.local/share/<productName>;
    // created on first use. Read from the environment once (until Reset()).
    static std::string persistentDataPath();
    // $XDG_CACHE_HOME/<productName>, else /tmp/<productName>; created on first use.
    static std::string temporaryCachePath();

    // "Bingo".
    static std::string productName();
    // "QX".
    static std::string companyName();
    // The package name, e.g. "com.qx.bingo".
    static std::string identifier();
    static void SetIdentifier(std::string identifier);
    // "1.0.0".
    static std::string version();
    static RuntimePlatform platform() noexcept;
    static bool isEditor() noexcept;
    // Always true: this is a player build.
    static bool isPlaying() noexcept;

    // Frames per second the wall-clock loop aims at; -1 (the default) means as fast as the platform allows.
    static int targetFrameRate() noexcept;
    static void SetTargetFrameRate(int frameRate) noexcept;
    static bool runInBackground() noexcept;
    static void SetRunInBackground(bool run) noexcept;

    static NetworkReachability internetReachability() noexcept;
    static void SetInternetReachability(NetworkReachability reachability) noexcept;

    // Asks the loop to end after the current frame.
    static void Quit() noexcept;
    static bool IsQuitRequested() noexcept;
    // The loop calls this once when it ends: raises quitting(), then saves the preferences. Later calls
    // do nothing.
    static void NotifyQuitting();

    // The platform (or a test) reports pause and focus changes; a change raises pauseChanged() or
    // focusChanged() with the new state, a repeat of the current state raises nothing. Pausing and losing
    // focus then wait until the preferences are saved (PlayerPrefs::Save).
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static bool isPaused() noexcept;
    static bool isFocused() noexcept;

    // Main-thread events.
    static base::Event<>& quitting();
    static base::Event<bool>& pauseChanged();
    static base::Event<bool>& focusChanged();
    // (condition, stackTrace, type) for each message logged on the main thread.
    static LogHandlerEvent& logMessageReceived();
    // (condition, stackTrace, type) for every message, on the thread that logged it; handlers may run
    // concurrently.
    static ThreadedLogHandlerEvent& logMessageReceivedThreaded();

    // Tests: restores every setting, flag and path to its start-up value, clears the events and forgets
    // the main thread.
    static void Reset();
};

} // namespace engine
