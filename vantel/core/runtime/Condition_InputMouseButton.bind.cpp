/*
 * Puts the pointer-button condition into the type registry under its qualified name, with its link
 * to ConditionBase and a factory.
 */
#include "vantel/core/runtime/Condition_InputMouseButton.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime {

void Condition_InputMouseButton::RegisterType(engine::TypeRegistry& registry)
{
    registry
        .Type<Condition_InputMouseButton>("QX.Vantel.Runtime.Condition_InputMouseButton", engine::TypeGroup::Framework)
        .Base<ConditionBase>()
        .Factory();
}

} // namespace QX::Vantel::Runtime
