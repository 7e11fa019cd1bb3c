#pragma once
// The AppLovin client's settings: the common network settings (its own members belong with that client).

#include "services/AdNetworkSettings.h"

namespace Harbinet {

class AppLovinSettings : public AdNetworkSettings
{
public:
    static void DescribeFields(engine::RecordBuilder<AppLovinSettings>& record) { DescribeBase(record); }
};

} // namespace Harbinet
