/*
 * Enters the memory page in the type registry, with a factory and with IDebugger as its base,
 * which must be registered before it.
 */
#include "vantel/ui/Development/MemoryDetector.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Development {

void MemoryDetector::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<MemoryDetector>("QX.Vantel.Development.MemoryDetector", engine::TypeGroup::Framework)
        .Base<IDebugger>()
        .Factory();
}

} // namespace QX::Vantel::Development
