/*
 * Registers the status type by name alone: no base, factory or field is declared.
 */
#include "vantel/core/IApplicationStatus.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel {

void IApplicationStatus::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<IApplicationStatus>("QX.Vantel.IApplicationStatus", engine::TypeGroup::Framework);
}

} // namespace QX::Vantel
