#pragma once
// The login module's settings: the social client's, the backend client's, and the permissions the module
// declares for the application manifest (none).

#include "services/LoginNetworkSettings.h"

#include <string>
#include <vector>

namespace Harbinet {

class LoginSettings
{
public:
    const FacebookNetworkSettings& Facebook() const noexcept { return mFacebook; }
    const CustomAppsFlyerNetworkSettings& CustomAppsFlyer() const noexcept { return mCustomAppsFlyer; }

    static void DescribeFields(engine::RecordBuilder<LoginSettings>& record)
    {
        record.Field("mFacebook", &LoginSettings::mFacebook)
            .Field("mCustomAppsFlyer", &LoginSettings::mCustomAppsFlyer)
            .Field("mAndroidPermissions", &LoginSettings::mAndroidPermissions);
    }

    FacebookNetworkSettings mFacebook;
    CustomAppsFlyerNetworkSettings mCustomAppsFlyer;
    std::vector<std::string> mAndroidPermissions;
};

} // namespace Harbinet
