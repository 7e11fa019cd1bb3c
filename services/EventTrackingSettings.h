#pragma once
// The event-tracking module's settings: one member per network, the log server's address (empty: no
// copies), and how the log-server posts are bounded.

#include "services/EventTrackingNetworkSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Harbinet {

class EventTrackingSettings
{
public:
    static void DescribeFields(engine::RecordBuilder<EventTrackingSettings>& record)
    {
        record.Field("mUmeng", &EventTrackingSettings::mUmeng)
            .Field("mFirebase", &EventTrackingSettings::mFirebase)
            .Field("mMorvo", &EventTrackingSettings::mMorvo)
            .Field("mFlurry", &EventTrackingSettings::mFlurry)
            .Field("mETKeys", &EventTrackingSettings::mETKeys)
            .Field("mCustomServerUrl", &EventTrackingSettings::mCustomServerUrl)
            .Field("mAndroidPermissions", &EventTrackingSettings::mAndroidPermissions)
            .Field("mLogServerTimeOut", &EventTrackingSettings::mLogServerTimeOut)
            .Field("mLogServerMaxPosts", &EventTrackingSettings::mLogServerMaxPosts);
    }

    UmengSettings mUmeng;
    FirebaseSettings mFirebase;
    MorvoSettings mMorvo;
    FlurrySettings mFlurry;
    std::vector<std::string> mETKeys;
    std::string mCustomServerUrl;
    std::vector<std::string> mAndroidPermissions;
    // Seconds a log-server post may take, and how many may be under way at once.
    int32_t mLogServerTimeOut = 10;
    int32_t mLogServerMaxPosts = 64;
};

} // namespace Harbinet
