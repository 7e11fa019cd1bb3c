/*
 * Registers HoleImage under its full dotted name as a ui::Image subtype with a factory.
 */
#include "vantel/ui/HoleImage.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void HoleImage::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<HoleImage>("QX.Vantel.UI.HoleImage", engine::TypeGroup::Framework).Base<ui::Image>().Factory();
}

} // namespace QX::Vantel::UI
