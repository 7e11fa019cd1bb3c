/*
 * Registers the canvas with its drawing order, camera and scale settings as fields. The enable
 * serial is not among them, since OnEnable hands out a new one each time.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void Canvas::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Canvas>("ui.Canvas", engine::TypeGroup::EngineCore)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("renderMode", &Canvas::m_renderMode)
        .Field("sortingOrder", &Canvas::m_sortingOrder)
        .Field("overrideSorting", &Canvas::m_overrideSorting)
        .Field("sortingLayerName", &Canvas::m_sortingLayerName)
        .Field("worldCamera", &Canvas::m_worldCamera)
        .Field("planeDistance", &Canvas::m_planeDistance)
        .Field("scaleFactor", &Canvas::m_scaleFactor)
        .Field("referencePixelsPerUnit", &Canvas::m_referencePixelsPerUnit);
}

} // namespace ui
