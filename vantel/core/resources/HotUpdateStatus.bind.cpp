/*
 * Registers HotUpdateStatus with the engine's type registry under its qualified name, with
 * IApplicationStatus as base and a factory.
 */
#include "vantel/core/resources/HotUpdateStatus.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel {

void HotUpdateStatus::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<HotUpdateStatus>("QX.Vantel.HotUpdateStatus", engine::TypeGroup::Framework)
        .Base<IApplicationStatus>()
        .Factory();
}

} // namespace QX::Vantel
