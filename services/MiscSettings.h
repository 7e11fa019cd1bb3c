/*
 * Holds the three settings records by value, with a read-only accessor for each, and describes
 * them to the record builder.
 */
#pragma once
// The miscellaneous module's settings: the two crash-report clients and the A/B client.

#include "services/BuglySettings.h"
#include "services/BugsnagSettings.h"
#include "services/CustomABTestingSettings.h"

namespace Harbinet {

class MiscSettings
{
public:
    const BuglySettings& Bugly() const noexcept { return mBugly; }
    const BugsnagSettings& Bugsnag() const noexcept { return mBugsnag; }
    // The type is written with its namespace because the method's own name hides it inside the
    // class.
    const Harbinet::CustomABTestingSettings& CustomABTestingSettings() const noexcept
    {
        return mCustomABTestingSettings;
    }

    static void DescribeFields(engine::RecordBuilder<MiscSettings>& record)
    {
        // A new settings member needs its own entry here to be part of the record.
        record.Field("mBugly", &MiscSettings::mBugly)
            .Field("mBugsnag", &MiscSettings::mBugsnag)
            .Field("mCustomABTestingSettings", &MiscSettings::mCustomABTestingSettings);
    }

    BuglySettings mBugly;
    BugsnagSettings mBugsnag;
    Harbinet::CustomABTestingSettings mCustomABTestingSettings;
};

} // namespace Harbinet
