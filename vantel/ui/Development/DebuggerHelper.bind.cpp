#include "vantel/ui/Development/DebuggerHelper.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RegisterTypes.h"

namespace QX::Vantel::Runtime::Develop {

void DebuggerHelper::RegisterType(engine::TypeRegistry& registry)
{
    // The behaviour's base belongs to the user-interface types, which register once and first.
    ui::RegisterTypes(registry);
    registry.Type<DebuggerHelper>("QX.Vantel.Runtime.Develop.DebuggerHelper", engine::TypeGroup::Framework)
        .Base<ui::GuiBehaviour>()
        .Factory();
}

} // namespace QX::Vantel::Runtime::Develop
