#pragma once
// The settings of the attribution networks: what every network has, and the attribution SDK's key and
// application id.

#include "platform/engine/RecordInfo.h"
#include "services/EncryptKey.h"

#include <cstdint>
#include <string>

namespace Harbinet {

// Where the SDK's library comes from; the settings editor's concern only.
enum class SDKSource : int32_t
{
    ORIGIN = 0,
    MORVO = 1,
};

class PBANetworkSettings
{
public:
    // Shown by the settings editor; the client starts whatever it says.
    bool mEnable = false;
};

class AppsFlyerSettings : public PBANetworkSettings
{
public:
    static void DescribeFields(engine::RecordBuilder<AppsFlyerSettings>& record)
    {
        record.Field("mEnable", &AppsFlyerSettings::mEnable)
            .Field("mIsEncrytKey", &AppsFlyerSettings::mIsEncrytKey)
            .Field("mDevKey", &AppsFlyerSettings::mDevKey)
            .Field("mApplicationId", &AppsFlyerSettings::mApplicationId)
            .Field("mSDKSource", &AppsFlyerSettings::mSDKSource);
    }

    // Not read: mDevKey says itself whether it is enciphered.
    bool mIsEncrytKey = false;
    // The SDK's developer key.
    EncryptKey mDevKey;
    // The application id handed to the SDK.
    std::string mApplicationId;
    SDKSource mSDKSource = SDKSource::ORIGIN;
};

} // namespace Harbinet
