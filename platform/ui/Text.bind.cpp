/*
 * Describes the text graphic to the type registry under the name "ui.Text", with its base class, a
 * factory and eight named fields. The fields are bound to the members themselves, not to their
 * setters.
 */
#include "platform/ui/Text.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void Text::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Text>("ui.Text", engine::TypeGroup::EngineCore)
        .Base<MaskableGraphic>()
        .Factory()
        .Field("text", &Text::m_text)
        .Field("font", &Text::m_font)
        .Field("fontSize", &Text::m_fontSize)
        .Field("alignment", &Text::m_alignment)
        .Field("supportRichText", &Text::m_supportRichText)
        .Field("lineSpacing", &Text::m_lineSpacing)
        .Field("horizontalOverflow", &Text::m_horizontalOverflow)
        .Field("verticalOverflow", &Text::m_verticalOverflow);
}

} // namespace ui
