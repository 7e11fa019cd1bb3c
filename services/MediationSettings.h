#pragma once
// The mediation network's settings: the common network settings.

#include "services/AdNetworkSettings.h"

namespace Harbinet {

class MediationSettings : public AdNetworkSettings
{
public:
    static void DescribeFields(engine::RecordBuilder<MediationSettings>& record) { DescribeBase(record); }
};

} // namespace Harbinet
