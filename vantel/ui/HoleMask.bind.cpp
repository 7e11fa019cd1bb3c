/*
 * Registers HoleMask under its full dotted name as a ui::Mask subtype with a factory.
 */
#include "vantel/ui/HoleMask.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void HoleMask::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<HoleMask>("QX.Vantel.UI.HoleMask", engine::TypeGroup::Framework).Base<ui::Mask>().Factory();
}

} // namespace QX::Vantel::UI
