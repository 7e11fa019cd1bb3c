#pragma once
// An id that differs per platform, as the services settings hold them: one for iOS and one for Android.
// The services play the Android side here (the SDK stand-ins are the Android SDKs), so every platform but an
// iPhone answers the Android id.

#include "platform/engine/RecordInfo.h"

#include <string>

namespace Harbinet {

class CrossPlatformId
{
public:
    virtual ~CrossPlatformId() = default;

    // The running platform's id.
    virtual std::string Id() const;

    static void DescribeFields(engine::RecordBuilder<CrossPlatformId>& record)
    {
        record.Field("mIosId", &CrossPlatformId::mIosId).Field("mAndroidId", &CrossPlatformId::mAndroidId);
    }

    std::string mIosId;
    std::string mAndroidId;
};

} // namespace Harbinet
