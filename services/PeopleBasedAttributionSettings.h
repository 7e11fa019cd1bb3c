#pragma once
// The attribution module's settings: the attribution SDK's, the permissions the module declares for the
// application manifest, and the country-by-IP service's address (empty: no lookup, events go without a
// country suffix; https, plain http only to a loopback address).

#include "services/PBANetworkSettings.h"

#include <string>
#include <vector>

namespace Harbinet {

class PeopleBasedAttributionSettings
{
public:
    const AppsFlyerSettings& AppsFlyer() const noexcept { return mAppsFlyer; }

    static void DescribeFields(engine::RecordBuilder<PeopleBasedAttributionSettings>& record)
    {
        record.Field("mAppsFlyer", &PeopleBasedAttributionSettings::mAppsFlyer)
            .Field("mAndroidPermissions", &PeopleBasedAttributionSettings::mAndroidPermissions)
            .Field("mCountryServiceUrl", &PeopleBasedAttributionSettings::mCountryServiceUrl);
    }

    AppsFlyerSettings mAppsFlyer;
    std::vector<std::string> mAndroidPermissions = {
        "android.permission.INTERNET", "android.permission.ACCESS_NETWORK_STATE",
        "android.permission.ACCESS_WIFI_STATE", "android.permission.READ_PHONE_STATE"};
    std::string mCountryServiceUrl;
};

} // namespace Harbinet
