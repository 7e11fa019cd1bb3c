/*
 * Registers UIGraphicMaskShader as a creatable type under AbsUIGraphicMask, with no fields of its
 * own.
 */
#include "vantel/ui/UIGraphicMaskShader.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void UIGraphicMaskShader::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<UIGraphicMaskShader>("QX.Vantel.UI.UIGraphicMaskShader", engine::TypeGroup::Framework)
        .Base<AbsUIGraphicMask>()
        .Factory();
}

} // namespace QX::Vantel::UI
