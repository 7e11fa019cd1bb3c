#pragma once

#include "platform/engine/RecordInfo.h"
#include "platform/engine/math/Vector3.h"
#include "vantel/core/runtime/ICondition.h"
#include "vantel/ui/GuideConditionField.h"
#include "vantel/ui/MethodDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace QX::Vantel::GuideSystem {

// One step of a guide: where the tip goes, what the step lifts or spawns, and the condition that ends it.
struct GuideStyle
{
    // Show the tip object in this step.
    bool useGuideTip = true;
    // The element the tip attaches to; a path that names no object leaves the tip where it is.
    std::string guideTipPath;
    // The tip's local position under that element.
    engine::Vector3 guideTipOffset;
    // Applied in order.
    std::vector<MethodDefinition> methodDefinitions;
    // The step ends once its Check gives true. Copies of a step share the condition.
    std::shared_ptr<Runtime::ICondition> condition;

    static void DescribeFields(engine::RecordBuilder<GuideStyle>& record)
    {
        record.Field("useGuideTip", &GuideStyle::useGuideTip)
            .Field("guideTipPath", &GuideStyle::guideTipPath)
            .Field("guideTipOffset", &GuideStyle::guideTipOffset)
            .Field("methodDefinitions", &GuideStyle::methodDefinitions)
            .Field("condition", &GuideStyle::condition);
    }
};

} // namespace QX::Vantel::GuideSystem
