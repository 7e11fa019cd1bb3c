/*
 * Registers ConditionBase under its full name in the framework group, with no factory for creating
 * one.
 */
#include "vantel/core/runtime/ConditionBase.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime {

void ConditionBase::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ConditionBase>("QX.Vantel.Runtime.ConditionBase", engine::TypeGroup::Framework);
}

} // namespace QX::Vantel::Runtime
