/*
 * Enters Selectable in the type registry, on top of UIBehaviour, with six fields bound directly to
 * its members.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Graphic.h"

namespace ui {

void Selectable::RegisterType(engine::TypeRegistry& registry)
{
    // No Factory call here, unlike Shadow and Slider: the constructor is protected, so only
    // subclasses can be created.
    registry.Type<Selectable>("ui.Selectable", engine::TypeGroup::EngineCore)
        .Base<UIBehaviour>()
        .Field("interactable", &Selectable::m_interactable)
        .Field("targetGraphic", &Selectable::m_targetGraphic)
        .Field("transition", &Selectable::m_transition)
        .Field("colors", &Selectable::m_colors)
        .Field("spriteState", &Selectable::m_spriteState)
        .Field("animationTriggers", &Selectable::m_animationTriggers);
}

} // namespace ui
