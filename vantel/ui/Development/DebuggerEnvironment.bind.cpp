/*
 * Registers the environment page as an IDebugger with a factory, so that it is created along with
 * the other pages.
 */
#include "vantel/ui/Development/DebuggerEnvironment.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Development {

void DebuggerEnvironment::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<DebuggerEnvironment>("QX.Vantel.Development.DebuggerEnvironment", engine::TypeGroup::Framework)
        .Base<IDebugger>()
        .Factory();
}

} // namespace QX::Vantel::Development
