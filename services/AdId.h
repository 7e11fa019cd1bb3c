#pragma once
// A per-platform id of an SDK (an application id, an API key) as typed into the settings: surrounding
// blanks do not count.

#include "services/CrossPlatformId.h"

namespace Harbinet {

class AdId : public CrossPlatformId
{
public:
    // The running platform's id without surrounding white space; "" when it is empty.
    std::string Id() const override;

    static void DescribeFields(engine::RecordBuilder<AdId>& record)
    {
        record.Field("mIosId", &AdId::mIosId).Field("mAndroidId", &AdId::mAndroidId);
    }
};

} // namespace Harbinet
