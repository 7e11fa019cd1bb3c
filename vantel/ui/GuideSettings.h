#pragma once

#include "platform/engine/RecordInfo.h"
#include "vantel/ui/GuideStyle.h"

#include <string>
#include <vector>

namespace QX::Vantel::GuideSystem {

// One guide: its ID, which is also the preference key of its saved step, and its steps in order.
struct GuideSettings
{
    std::string ID;
    std::vector<GuideStyle> GuideSteps;

    static void DescribeFields(engine::RecordBuilder<GuideSettings>& record)
    {
        record.Field("ID", &GuideSettings::ID).Field("GuideSteps", &GuideSettings::GuideSteps);
    }
};

} // namespace QX::Vantel::GuideSystem
