#pragma once
// What every network's settings hold: the event mappings and the names of the common values a provider adds
// to every event. The provider is named by its registered type name (FixedParamsProvider::Find); empty
// means none.

#include "services/CrossPlatformId.h"
#include "services/EventTrackingParam.h"

#include <string>
#include <vector>

namespace Harbinet {

class EventTrackingNetworkSettings
{
public:
    // The first entry whose MainKey equals mainKey (case-sensitive), or null.
    const EventTrackingParam* GetEventParams(const std::string& mainKey) const noexcept
    {
        for (const EventTrackingParam& param : mETParams) {
            if (param.MainKey == mainKey) {
                return &param;
            }
        }
        return nullptr;
    }

    template <class R> static void DescribeBase(engine::RecordBuilder<R>& record)
    {
        record.Field("mEnable", &EventTrackingNetworkSettings::mEnable)
            .Field("mFixedParams", &EventTrackingNetworkSettings::mFixedParams)
            .Field("mFixedParamsProvider", &EventTrackingNetworkSettings::mFixedParamsProvider)
            .Field("mETParams", &EventTrackingNetworkSettings::mETParams);
    }

    bool mEnable = false;
    std::vector<std::string> mFixedParams;
    std::string mFixedParamsProvider;
    std::vector<EventTrackingParam> mETParams;
};

class MorvoSettings : public EventTrackingNetworkSettings
{
public:
    static void DescribeFields(engine::RecordBuilder<MorvoSettings>& record)
    {
        DescribeBase(record);
        record.Field("mAppKey", &MorvoSettings::mAppKey)
            .Field("mApplicationId", &MorvoSettings::mApplicationId)
            .Field("mEnableTestMode", &MorvoSettings::mEnableTestMode)
            .Field("mBaseUrlString", &MorvoSettings::mBaseUrlString);
    }

    CrossPlatformId mAppKey;
    std::string mApplicationId;
    bool mEnableTestMode = false;
    // The MV SDK's base address (https; plain http only to a loopback address); empty: the SDK's own.
    std::string mBaseUrlString;
};

class FlurrySettings : public EventTrackingNetworkSettings
{
public:
    static void DescribeFields(engine::RecordBuilder<FlurrySettings>& record)
    {
        DescribeBase(record);
        record.Field("mAppKey", &FlurrySettings::mAppKey)
            .Field("mEnableCrashReporting", &FlurrySettings::mEnableCrashReporting);
    }

    CrossPlatformId mAppKey;
    bool mEnableCrashReporting = true;
};

class UmengSettings : public EventTrackingNetworkSettings
{
public:
    static void DescribeFields(engine::RecordBuilder<UmengSettings>& record)
    {
        DescribeBase(record);
        record.Field("mAppKey", &UmengSettings::mAppKey).Field("mApplicationId", &UmengSettings::mApplicationId);
    }

    CrossPlatformId mAppKey;
    std::string mApplicationId;
};

class FirebaseSettings : public EventTrackingNetworkSettings
{
public:
    static void DescribeFields(engine::RecordBuilder<FirebaseSettings>& record) { DescribeBase(record); }
};

} // namespace Harbinet
