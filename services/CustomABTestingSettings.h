#pragma once
// The A/B client's settings: the default groups (and the locks, definitions with lockDefinition set) and the
// addresses of the group request and of the upload (https; plain http only to a loopback address).

#include "services/ABTestingDefinition.h"
#include "services/MiscCilentSettings.h"

#include <string>
#include <vector>

namespace Harbinet {

class CustomABTestingSettings : public MiscCilentSettings
{
public:
    static void DescribeFields(engine::RecordBuilder<CustomABTestingSettings>& record)
    {
        record.Field("mEnable", &CustomABTestingSettings::mEnable)
            .Field("m_ABTestingDefinitions", &CustomABTestingSettings::m_ABTestingDefinitions)
            .Field("m_ServerUrl", &CustomABTestingSettings::m_ServerUrl)
            .Field("m_ServerUpdateABDataUrl", &CustomABTestingSettings::m_ServerUpdateABDataUrl);
    }

    std::vector<ABTestingDefinition> m_ABTestingDefinitions;
    std::string m_ServerUrl;
    std::string m_ServerUpdateABDataUrl;
};

} // namespace Harbinet
