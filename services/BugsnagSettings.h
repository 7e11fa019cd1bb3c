#pragma once
// The crash reporter's settings: its API key per platform and the least log severity it reports.

#include "platform/engine/LogType.h"
#include "services/AdId.h"
#include "services/MiscCilentSettings.h"

#include <cstdint>
#include <string>

namespace Harbinet {

class BugsnagSettings : public MiscCilentSettings
{
public:
    // Error 0, assert 1, warning 2, log 3, exception 4.
    int32_t NotifyLevel() const noexcept { return mLogType; }

    static void DescribeFields(engine::RecordBuilder<BugsnagSettings>& record)
    {
        record.Field("mEnable", &BugsnagSettings::mEnable)
            .Field("mAppKey", &BugsnagSettings::mAppKey)
            .Field("mLogType", &BugsnagSettings::mLogType)
            .Field("mUserEmailDomain", &BugsnagSettings::mUserEmailDomain);
    }

    AdId mAppKey;
    int32_t mLogType = static_cast<int32_t>(engine::LogType::Exception);
    // The domain of the placeholder e-mail address the reporter's user is given (its local part is the
    // device id).
    std::string mUserEmailDomain = "users.invalid";
};

} // namespace Harbinet
