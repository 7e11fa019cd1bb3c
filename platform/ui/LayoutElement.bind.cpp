/*
 * Describes LayoutElement to the type registry, with a factory and its settings bound by member
 * pointer. These bindings name the fields themselves, not the setters, and it is the setters that
 * compare values and request a rebuild through SetDirty.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void LayoutElement::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<LayoutElement>("ui.LayoutElement", engine::TypeGroup::EngineCore)
        .Base<UIBehaviour>()
        .Factory()
        .Field("ignoreLayout", &LayoutElement::m_ignoreLayout)
        .Field("minWidth", &LayoutElement::m_minWidth)
        .Field("minHeight", &LayoutElement::m_minHeight)
        .Field("preferredWidth", &LayoutElement::m_preferredWidth)
        .Field("preferredHeight", &LayoutElement::m_preferredHeight)
        .Field("flexibleWidth", &LayoutElement::m_flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::m_flexibleHeight)
        .Field("layoutPriority", &LayoutElement::m_layoutPriority);
}

} // namespace ui
