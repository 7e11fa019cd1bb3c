#pragma once
// The device as the services name it to the backend, the crash reporter and the analytics servers.

#include <string>

namespace Harbinet {

class Device
{
public:
    Device() = delete;

    // The device id: the lower-case hexadecimal MD5 (32 characters) of the UTF-8 Android id, read through
    // the current activity's content resolver on first use (on the main thread, as the bridge needs) and
    // kept for the process; later calls from any thread. "" when the bridge fails (logged), and asked again
    // at the next call.
    static std::string UUIDInKeychain();
    static bool IsNotchScreen() noexcept { return false; }

    // Tests: forgets the kept id (the engine's Reset does too).
    static void Reset();
};

} // namespace Harbinet
