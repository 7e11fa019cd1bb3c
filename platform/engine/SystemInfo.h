#pragma once
// What the game may know about the machine it runs on. Values are read once and kept; Reset() forgets
// them for tests.

#include <cstdint>
#include <string>

namespace engine {

class SystemInfo
{
public:
    SystemInfo() = delete;

    // 32 lower-case hexadecimal digits, random once per machine and user, then kept in the file
    // "device-id" under Application::persistentDataPath(). When that file cannot be written, the id holds
    // for this run only.
    static std::string deviceUniqueIdentifier();
    // The hardware product name from the firmware, else the processor architecture.
    static std::string deviceModel();
    // The host name.
    static std::string deviceName();
    // For example "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm)".
    static std::string operatingSystem();
    // Physical memory in megabytes.
    static int32_t systemMemorySize();
    // Logical processors, at least 1.
    static int32_t processorCount();
    // The processor's model name, else the processor architecture.
    static std::string processorType();
    // "Desktop" (this build runs on desktop machines).
    static std::string deviceType();

    // The graphics device as the game sees it: the null device ("Null Device", type "Null", no memory,
    // id and vendor id 0, vendor ""), since no graphics API is exposed to the game.
    static std::string graphicsDeviceName();
    static std::string graphicsDeviceType();
    static int32_t graphicsMemorySize();
    static int32_t graphicsDeviceID();
    static std::string graphicsDeviceVendor();
    static int32_t graphicsDeviceVendorID();

    // Tests: forget the cached identifier (to read it again from the current data path).
    static void Reset();
};

} // namespace engine
