/*
 * Answers questions about the host from Linux sources: files under /sys, /proc and /etc, plus
 * uname, sysconf and gethostname. A failed lookup yields a fallback value instead of an error.
 * Only the device identifier is cached; the other lookups ask the system at each call, and the
 * graphics methods return constants. The identifier comes from the cache, else from its file, else
 * it is newly generated, and Reset drops the cached copy but leaves the file.
 */
#include "platform/engine/SystemInfo.h"

#include "platform/base/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <sys/utsname.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* kIdFileName = "device-id";
constexpr std::size_t kIdLength = 32;

// Covers the cached identifier and the reading or creating of its file as one step, so two threads
// making the first call get the same id.
std::mutex g_idMutex;

// Allocated once and not deleted, so it stays usable while other statics are being destroyed.
// Callers hold g_idMutex.
std::optional<std::string>& CachedId()
{
    static auto* id = new std::optional<std::string>();
    return *id;
}

// A file that cannot be opened leaves the line empty, so callers see a missing file and a blank
// first line alike.
std::string ReadFirstLine(const std::string& path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return base::Text::Trim(line);
}

// Upper-case digits are refused too; content that fails here is replaced by a new id.
bool IsValidId(const std::string& id)
{
    return id.size() == kIdLength &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string NewId()
{
    std::random_device source;
    std::string id;
    id.reserve(kIdLength);
    static constexpr char kDigits[] = "0123456789abcdef";
    while (id.size() < kIdLength) {
        // Each draw supplies eight digits, lowest four bits first, so 32 digits take four draws;
        // 0x1f gives 'f', '1', then six '0'.
        uint32_t bits = source();
        for (int i = 0; i < 8 && id.size() < kIdLength; ++i, bits >>= 4)
            id.push_back(kDigits[bits & 0xf]);
    }
    return id;
}

// Written to a temporary file first and renamed, so that a crash never leaves half an id behind.
bool StoreId(const std::filesystem::path& path, const std::string& id)
{
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << id << '\n';
        // Pushes buffered text out now, so that a write error such as a full disk shows in the
        // stream state tested next.
        file.flush();
        if (!file)
            return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
        std::filesystem::remove(temporary, error);
    return !error;
}

} // namespace

std::string SystemInfo::deviceUniqueIdentifier()
{
    // Asked before the lock: choosing the directory may log.
    std::filesystem::path path = std::filesystem::path(Application::persistentDataPath()) / kIdFileName;
    bool stored = true;
    std::string id;
    {
        std::lock_guard lock(g_idMutex);
        auto& cached = CachedId();
        if (cached)
            return *cached;
        id = ReadFirstLine(path.string());
        if (!IsValidId(id)) {
            id = NewId();
            stored = StoreId(path, id);
        }
        cached = id;
    }
    // Logged after the lock is released, because a log handler that asked for the identifier would
    // otherwise block on the non-recursive mutex. Later calls return the cached id and do not warn
    // again.
    if (!stored)
        Debug::LogWarning("Cannot keep the device identifier in " + path.string() + "; it holds for this run only.");
    return id;
}

std::string SystemInfo::deviceModel()
{
    std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (!product.empty())
        return product;
    utsname name{};
    return uname(&name) == 0 ? std::string(name.machine) : std::string("Unknown");
}

std::string SystemInfo::deviceName()
{
    std::array<char, 256> host{};
    // Passing one byte less than the zero-filled buffer keeps a terminator even if the name is cut
    // short.
    if (gethostname(host.data(), host.size() - 1) != 0)
        return "localhost";
    return host.data();
}

std::string SystemInfo::operatingSystem()
{
    std::string text = "Linux";
    utsname name{};
    if (uname(&name) == 0)
        text.append(" ").append(name.release);
    std::ifstream release("/etc/os-release");
    std::string line;
    while (std::getline(release, line)) {
        if (line.rfind("PRETTY_NAME=", 0) != 0)
            continue;
        // Skips the 12 characters of the key and its equals sign; PRETTY_NAME="Debian GNU/Linux
        // 12" then loses its matching quotes. The length test keeps a lone quote from counting as
        // a pair.
        std::string pretty = line.substr(12);
        if (pretty.size() >= 2 && (pretty.front() == '"' || pretty.front() == '\'') && pretty.back() == pretty.front())
            pretty = pretty.substr(1, pretty.size() - 2);
        if (!pretty.empty())
            text.append(" ").append(pretty);
        break;
    }
    return text;
}

int32_t SystemInfo::systemMemorySize()
{
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // Multiplies in 64 bits because the byte count exceeds 32 bits on ordinary machines: 4194304
    // pages of 4096 bytes give 16384.
    return static_cast<int32_t>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
}

int32_t SystemInfo::processorCount()
{
    // hardware_concurrency may return 0 when the count is unknown.
    return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
}

std::string SystemInfo::processorType()
{
    std::ifstream file("/proc/cpuinfo");
    std::string line;
    while (std::getline(file, line)) {
        // The entry repeats for each logical processor; the first non-empty one is used. Where
        // there is none, the loop runs out and uname decides.
        if (line.rfind("model name", 0) == 0) {
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = base::Text::Trim(line.substr(colon + 1));
                if (!name.empty()) {
                    return name;
                }
            }
        }
    }
    utsname names{};
    return uname(&names) == 0 ? std::string(names.machine) : std::string();
}

std::string SystemInfo::deviceType()
{
    return "Desktop";
}

std::string SystemInfo::graphicsDeviceName()
{
    return "Null Device";
}

std::string SystemInfo::graphicsDeviceType()
{
    return "Null";
}

int32_t SystemInfo::graphicsMemorySize()
{
    return 0;
}

int32_t SystemInfo::graphicsDeviceID()
{
    return 0;
}

std::string SystemInfo::graphicsDeviceVendor()
{
    return {};
}

int32_t SystemInfo::graphicsDeviceVendorID()
{
    return 0;
}

void SystemInfo::Reset()
{
    std::lock_guard lock(g_idMutex);
    CachedId().reset();
}

} // namespace engine
