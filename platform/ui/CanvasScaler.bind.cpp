/*
 * Registers the scaler with the settings of its scale modes as fields. Settings for the modes not
 * in use are kept too, so changing uiScaleMode picks among values already held. The resulting
 * factor is not a field here, since Apply puts it on the canvas.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void CanvasScaler::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CanvasScaler>("ui.CanvasScaler", engine::TypeGroup::EngineCore)
        .Base<UIBehaviour>()
        .Factory()
        .Field("uiScaleMode", &CanvasScaler::m_uiScaleMode)
        .Field("referencePixelsPerUnit", &CanvasScaler::m_referencePixelsPerUnit)
        .Field("scaleFactor", &CanvasScaler::m_scaleFactor)
        .Field("referenceResolution", &CanvasScaler::m_referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::m_screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::m_matchWidthOrHeight)
        .Field("physicalUnit", &CanvasScaler::m_physicalUnit)
        .Field("fallbackScreenDPI", &CanvasScaler::m_fallbackScreenDPI)
        .Field("defaultSpriteDPI", &CanvasScaler::m_defaultSpriteDPI)
        .Field("dynamicPixelsPerUnit", &CanvasScaler::m_dynamicPixelsPerUnit);
}

} // namespace ui
