/*
 * Describes the command-line debugger to the type registry under its base IDebugger, with a
 * factory and no fields.
 */
#include "vantel/ui/Development/DebuggerCommand.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Development {

void DebuggerCommand::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<DebuggerCommand>("QX.Vantel.Development.DebuggerCommand", engine::TypeGroup::Framework)
        .Base<IDebugger>()
        .Factory();
}

} // namespace QX::Vantel::Development
