#include "platform/ui/RectTransform.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void RectTransform::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<RectTransform>("ui.RectTransform", engine::TypeGroup::EngineCore)
        .Base<engine::Component>()
        .Factory()
        .Field("anchorMin", &RectTransform::m_anchorMin)
        .Field("anchorMax", &RectTransform::m_anchorMax)
        .Field("pivot", &RectTransform::m_pivot)
        .Field("sizeDelta", &RectTransform::m_sizeDelta);
}

} // namespace ui
