/*
 * Registers the group as a creatable behaviour with its four settings as fields: the alpha and the
 * three flags.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void CanvasGroup::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CanvasGroup>("ui.CanvasGroup", engine::TypeGroup::EngineCore)
        .Base<engine::Behaviour>()
        .Factory()
        .Field("alpha", &CanvasGroup::m_alpha)
        .Field("interactable", &CanvasGroup::m_interactable)
        .Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
}

} // namespace ui
