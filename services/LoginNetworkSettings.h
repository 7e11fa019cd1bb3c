#pragma once
// The settings of the login networks: what every network has, the social SDK's (which the client does not
// read) and the backend client's addresses and periods. Addresses are https (plain http only to a loopback
// address); an empty one fails its request at once.

#include "platform/engine/RecordInfo.h"
#include "services/CrossPlatformId.h"
#include "services/PBANetworkSettings.h"
#include "services/RequestPapramsProvider.h"

#include <string>

namespace Harbinet {

class LoginNetworkSettings
{
public:
    virtual ~LoginNetworkSettings() = default;

    // Seconds every backend request may take, whatever mTimeforTimeOut says.
    float TimeforTimeOut() const noexcept { return 5.0f; }
    // The provider named by mRequestPapramsProviderClassName, made on first use; null when the name is empty
    // or no provider of that name is registered.
    Harbinet::RequestPapramsProvider* RequestPapramsProvider() const
    {
        return Harbinet::RequestPapramsProvider::Find(mRequestPapramsProviderClassName);
    }

    template <class R> static void DescribeBase(engine::RecordBuilder<R>& record)
    {
        record.Field("mEnable", &LoginNetworkSettings::mEnable)
            .Field("mReconectTime", &LoginNetworkSettings::mReconectTime)
            .Field("mRequestPapramsProviderClassName", &LoginNetworkSettings::mRequestPapramsProviderClassName)
            .Field("mTimeforTimeOut", &LoginNetworkSettings::mTimeforTimeOut);
    }

    // Shown by the settings editor; the clients start whatever it says.
    bool mEnable = false;
    // Not read.
    float mReconectTime = 5.0f;
    std::string mRequestPapramsProviderClassName;
    // Not read: see TimeforTimeOut.
    float mTimeforTimeOut = 5.0f;
};

class FacebookNetworkSettings : public LoginNetworkSettings
{
public:
    static void DescribeFields(engine::RecordBuilder<FacebookNetworkSettings>& record)
    {
        DescribeBase(record);
        record.Field("mAppName", &FacebookNetworkSettings::mAppName)
            .Field("mApplicationId", &FacebookNetworkSettings::mApplicationId)
            .Field("mSDKSource", &FacebookNetworkSettings::mSDKSource);
    }

    std::string mAppName;
    CrossPlatformId mApplicationId;
    SDKSource mSDKSource = SDKSource::ORIGIN;
};

class CustomAppsFlyerNetworkSettings : public LoginNetworkSettings
{
public:
    static void DescribeFields(engine::RecordBuilder<CustomAppsFlyerNetworkSettings>& record)
    {
        DescribeBase(record);
        record.Field("mLoginUrl", &CustomAppsFlyerNetworkSettings::mLoginUrl)
            .Field("mRequestGameDataUrl", &CustomAppsFlyerNetworkSettings::mRequestGameDataUrl)
            .Field("mRequestUserTypeUrl", &CustomAppsFlyerNetworkSettings::mRequestUserTypeUrl)
            .Field("mRequestTagNonOrganicUrl", &CustomAppsFlyerNetworkSettings::mRequestTagNonOrganicUrl)
            .Field("mAppsFlyerTimeOut", &CustomAppsFlyerNetworkSettings::mAppsFlyerTimeOut)
            .Field("mRequestUserTypeInterval", &CustomAppsFlyerNetworkSettings::mRequestUserTypeInterval)
            .Field("mRequestGameDataInterval", &CustomAppsFlyerNetworkSettings::mRequestGameDataInterval);
    }

    std::string mLoginUrl;
    std::string mRequestGameDataUrl;
    std::string mRequestUserTypeUrl;
    std::string mRequestTagNonOrganicUrl;
    // Seconds to wait for the attribution conversion data.
    float mAppsFlyerTimeOut = 5.0f;
    // Periods of the user-type and game-data re-checks, in seconds.
    float mRequestUserTypeInterval = 30.0f;
    float mRequestGameDataInterval = 30.0f;
};

} // namespace Harbinet
