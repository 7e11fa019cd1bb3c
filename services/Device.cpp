/*
 * Reads the Android id through the Java bridge, hashes it and keeps the result in one process-wide
 * slot. UUIDInKeychain fills the slot when it is empty and Reset empties it, both under the slot's
 * mutex.
 */
#include "services/Device.h"

#include "platform/crypto/Md5.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/AndroidClasses.h"
#include "platform/sdk/JavaClass.h"
#include "platform/sdk/JavaException.h"
#include "services/ProcessState.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

namespace Harbinet {

namespace {

struct Kept
{
    std::mutex mutex;
    std::optional<std::string> id;
};

// The engine's reset goes through Device::Reset, so it clears the id under the same lock as a
// reader takes.
Kept& State()
{
    return ProcessState<Kept>([](Kept&) { Device::Reset(); });
}

std::string AndroidId()
{
    const sdk::JavaObject activity =
        sdk::JavaClass(sdk::AndroidClasses::kPlayerClass).GetStatic<sdk::JavaObject>("currentActivity");
    const sdk::JavaObject resolver = activity.Call<sdk::JavaObject>("getContentResolver");
    return sdk::JavaClass(sdk::AndroidClasses::kSecureSettingsClass)
        .CallStatic<std::string>("getString", resolver, "android_id");
}

std::string HexDigest(const std::string& text)
{
    const std::array<std::uint8_t, crypto::Md5::kSize> digest =
        crypto::Md5::Of(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    // High half first: the byte 0x3A becomes "3a", and a byte below 0x10 keeps its leading zero,
    // so the length never varies.
    for (const std::uint8_t byte : digest) {
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0F]);
    }
    return hex;
}

} // namespace

std::string Device::UUIDInKeychain()
{
    Kept& kept = State();
    // Held across the bridge call as well, so two first callers cannot both read the id.
    std::lock_guard lock(kept.mutex);
    if (!kept.id) {
        try {
            kept.id = HexDigest(AndroidId());
        } catch (const sdk::JavaException& e) {
            engine::Debug::LogError(std::string("[Harbinet] The device's Android id could not be read: ") + e.what());
            return {};
        }
    }
    return *kept.id;
}

void Device::Reset()
{
    Kept& kept = State();
    std::lock_guard lock(kept.mutex);
    kept.id.reset();
}

} // namespace Harbinet
