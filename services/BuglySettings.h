#pragma once
// The settings of the second crash-report client, which never starts.

#include "services/AdId.h"
#include "services/MiscCilentSettings.h"

namespace Harbinet {

class BuglySettings : public MiscCilentSettings
{
public:
    static void DescribeFields(engine::RecordBuilder<BuglySettings>& record)
    {
        record.Field("mEnable", &BuglySettings::mEnable).Field("mAppId", &BuglySettings::mAppId);
    }

    AdId mAppId;
};

} // namespace Harbinet
