#pragma once

#include "vantel/core/runtime/ConditionBase.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Runtime {

// Holds while the primary pointer button (on a phone, the first touch) is down.
class Condition_InputMouseButton : public ConditionBase
{
public:
    Condition_InputMouseButton() = default;

    bool Check() override;

    // Registers after ConditionBase.
    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::Runtime
