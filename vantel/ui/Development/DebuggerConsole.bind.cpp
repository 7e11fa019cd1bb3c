/*
 * Registers the log page as an IDebugger with a factory, which lets InitDebuggers create it with
 * the other pages.
 */
#include "vantel/ui/Development/DebuggerConsole.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Development {

void DebuggerConsole::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<DebuggerConsole>("QX.Vantel.Development.DebuggerConsole", engine::TypeGroup::Framework)
        .Base<IDebugger>()
        .Factory();
}

} // namespace QX::Vantel::Development
