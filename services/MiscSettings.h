#pragma once
// The miscellaneous module's settings: the two crash-report clients.

#include "services/BuglySettings.h"
#include "services/BugsnagSettings.h"

namespace Harbinet {

class MiscSettings
{
public:
    const BuglySettings& Bugly() const noexcept { return mBugly; }
    const BugsnagSettings& Bugsnag() const noexcept { return mBugsnag; }

    static void DescribeFields(engine::RecordBuilder<MiscSettings>& record)
    {
        record.Field("mBugly", &MiscSettings::mBugly).Field("mBugsnag", &MiscSettings::mBugsnag);
    }

    BuglySettings mBugly;
    BugsnagSettings mBugsnag;
};

} // namespace Harbinet
