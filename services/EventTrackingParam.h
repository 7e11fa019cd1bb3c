#pragma once
// One event's mapping for one network: the name sent, the fixed parameters sent with every occurrence, and
// the name of each of the caller's values by position.

#include "platform/engine/RecordInfo.h"

#include <string>
#include <vector>

namespace Harbinet {

// One fixed parameter, as the settings list them.
struct EventTrackingFixedParam
{
    std::string Key;
    std::string Value;

    static void DescribeFields(engine::RecordBuilder<EventTrackingFixedParam>& record)
    {
        record.Field("Key", &EventTrackingFixedParam::Key).Field("Value", &EventTrackingFixedParam::Value);
    }
};

class EventTrackingParam
{
public:
    // Key, or MainKey when Key is empty.
    const std::string& GetEventKey() const noexcept { return Key.empty() ? MainKey : Key; }

    static void DescribeFields(engine::RecordBuilder<EventTrackingParam>& record)
    {
        record.Field("MainKey", &EventTrackingParam::MainKey)
            .Field("Key", &EventTrackingParam::Key)
            .Field("FixedParams", &EventTrackingParam::FixedParams)
            .Field("DynamicParamKeys", &EventTrackingParam::DynamicParamKeys);
    }

    std::string MainKey;
    std::string Key;
    std::vector<EventTrackingFixedParam> FixedParams;
    std::vector<std::string> DynamicParamKeys;
};

} // namespace Harbinet
