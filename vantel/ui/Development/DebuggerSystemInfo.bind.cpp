/*
 * Enters the system information page in the type registry, with a factory and with IDebugger as
 * its base, which RegisterTypes registers beforehand.
 */
#include "vantel/ui/Development/DebuggerSystemInfo.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Development {

void DebuggerSystemInfo::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<DebuggerSystemInfo>("QX.Vantel.Development.DebuggerSystemInfo", engine::TypeGroup::Framework)
        .Base<IDebugger>()
        .Factory();
}

} // namespace QX::Vantel::Development
