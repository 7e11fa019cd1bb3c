/*
 * Registers the draw call page as an IDebugger with a factory, so that it is created along with
 * the other pages.
 */
#include "vantel/ui/Development/DebuggerDrawCall.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Development {

void DebuggerDrawCall::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<DebuggerDrawCall>("QX.Vantel.Development.DebuggerDrawCall", engine::TypeGroup::Framework)
        .Base<IDebugger>()
        .Factory();
}

} // namespace QX::Vantel::Development
