/*
 * Registers RectTransform on top of Transform with the five values that define its layout. The
 * rectangle itself is not a field, because rect() derives it from these and the parent.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void RectTransform::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<RectTransform>("ui.RectTransform", engine::TypeGroup::EngineCore)
        .Base<engine::Transform>()
        .Factory()
        .Field("anchorMin", &RectTransform::m_anchorMin)
        .Field("anchorMax", &RectTransform::m_anchorMax)
        .Field("pivot", &RectTransform::m_pivot)
        .Field("sizeDelta", &RectTransform::m_sizeDelta)
        .Field("anchoredPosition", &RectTransform::m_anchoredPosition);
}

} // namespace ui
