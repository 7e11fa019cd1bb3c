#pragma once
// The services' settings (built-in asset "HB_Settings", or "HB_Settings_Testing" in testing mode): one
// member and one enable flag per module, the key that deciphers the SDK keys, and how long the start-up wait
// lasts at most. Read-only once loaded. Main thread.

#include "platform/engine/Object.h"
#include "services/AdSettings.h"
#include "services/EventTrackingSettings.h"
#include "services/LoginSettings.h"
#include "services/MiscSettings.h"
#include "services/PeopleBasedAttributionSettings.h"

#include <string>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace Harbinet {

class HB_Settings : public engine::Object
{
public:
    HB_Settings() = default;

    // The settings loaded at the first call and kept; a new empty object (every flag false) when neither
    // asset loads.
    static const HB_Settings& Instance();
    // Tests: forgets the kept settings (the engine's Reset does too).
    static void Reset();

    const AdSettings& Advertising() const noexcept { return mAdvertisingSettings; }
    const MiscSettings& Misc() const noexcept { return mMiscSettings; }
    const PeopleBasedAttributionSettings& PeopleBasedAttribution() const noexcept { return mPBASettings; }
    const EventTrackingSettings& EventTracking() const noexcept { return mEventTrackingSettings; }
    const LoginSettings& Login() const noexcept { return mLoginSettings; }
    bool IsAdModuleEnable() const noexcept { return mIsAdModuleEnable; }
    bool IsPBAModuleEnable() const noexcept { return mIsPBAModuleEnable; }
    bool IsEventTrackingModuleEnable() const noexcept { return mIsEventTrackingModuleEnable; }
    bool IsLoginModuleEnable() const noexcept { return mIsLoginModuleEnable; }
    bool IsMiscModuleEnable() const noexcept { return mIsMiscModuleEnable; }
    // The key of the enciphered SDK keys; configuration, never logged.
    const std::string& EncryptKey() const noexcept { return mEncryptKey; }
    // Seconds the start-up wait waits at most for the user type and the A/B groups.
    float StartUpWaitTimeOut() const noexcept { return mStartUpWaitTimeOut; }

    static void RegisterType(engine::TypeRegistry& registry);

    AdSettings mAdvertisingSettings;
    MiscSettings mMiscSettings;
    PeopleBasedAttributionSettings mPBASettings;
    EventTrackingSettings mEventTrackingSettings;
    LoginSettings mLoginSettings;
    bool mIsAdModuleEnable = false;
    bool mIsPBAModuleEnable = false;
    bool mIsEventTrackingModuleEnable = false;
    bool mIsLoginModuleEnable = false;
    bool mIsMiscModuleEnable = false;
    std::string mEncryptKey;
    float mStartUpWaitTimeOut = 20.0f;
};

} // namespace Harbinet
