#pragma once

#include "vantel/core/runtime/ConditionBase.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::GuideSystem {

// Holds while the primary pointer (the first mouse button, or a finger) is down, whenever the press began.
class GuideCompleteCondition_ClickAny : public Runtime::ConditionBase
{
public:
    GuideCompleteCondition_ClickAny() = default;

    bool Check() override;

    // Registers after ConditionBase.
    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::GuideSystem
