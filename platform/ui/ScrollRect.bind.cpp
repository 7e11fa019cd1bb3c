/*
 * Describes ScrollRect to the type registry by its name, base class, factory and ten fields, each
 * bound through a member pointer.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void ScrollRect::RegisterType(engine::TypeRegistry& registry)
{
    // Only settings and the change event are listed. Working state such as the velocity, the drag
    // flag and the previous bounds is left out, so it isn't reachable through these fields.
    registry.Type<ScrollRect>("ui.ScrollRect", engine::TypeGroup::EngineCore)
        .Base<UIBehaviour>()
        .Factory()
        .Field("content", &ScrollRect::m_content)
        .Field("viewport", &ScrollRect::m_viewport)
        .Field("horizontal", &ScrollRect::m_horizontal)
        .Field("vertical", &ScrollRect::m_vertical)
        .Field("movementType", &ScrollRect::m_movementType)
        .Field("elasticity", &ScrollRect::m_elasticity)
        .Field("inertia", &ScrollRect::m_inertia)
        .Field("decelerationRate", &ScrollRect::m_decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::m_scrollSensitivity)
        .Field("onValueChanged", &ScrollRect::m_onValueChanged);
}

} // namespace ui
