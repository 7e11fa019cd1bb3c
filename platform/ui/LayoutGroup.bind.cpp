/*
 * Describes LayoutGroup to the type registry without a factory, since its constructor is protected
 * and only subclasses are created.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void LayoutGroup::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<LayoutGroup>("ui.LayoutGroup", engine::TypeGroup::EngineCore)
        .Base<UIBehaviour>()
        .Field("padding", &LayoutGroup::m_padding)
        .Field("childAlignment", &LayoutGroup::m_childAlignment);
}

} // namespace ui
