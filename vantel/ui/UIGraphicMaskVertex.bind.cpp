/*
 * Registers UIGraphicMaskVertex as a creatable type under AbsUIGraphicMask, with no fields of its
 * own.
 */
#include "vantel/ui/UIGraphicMaskVertex.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void UIGraphicMaskVertex::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<UIGraphicMaskVertex>("QX.Vantel.UI.UIGraphicMaskVertex", engine::TypeGroup::Framework)
        .Base<AbsUIGraphicMask>()
        .Factory();
}

} // namespace QX::Vantel::UI
