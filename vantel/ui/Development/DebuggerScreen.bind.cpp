/*
 * Registers the screen page as an IDebugger with a factory, so that it is created along with the
 * other pages.
 */
#include "vantel/ui/Development/DebuggerScreen.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Development {

void DebuggerScreen::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<DebuggerScreen>("QX.Vantel.Development.DebuggerScreen", engine::TypeGroup::Framework)
        .Base<IDebugger>()
        .Factory();
}

} // namespace QX::Vantel::Development
