#include "platform/ui/Text.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

namespace ui {

std::string Text::displayedText() const
{
    return m_supportRichText ? TextLayout::StripRichText(m_text) : m_text;
}

float Text::preferredWidth() const
{
    return TextLayout::LineWidth(displayedText(), static_cast<float>(m_fontSize));
}

float Text::preferredHeight()
{
    const RectTransform* rt = rectTransform();
    return GetPreferredHeight(rt ? rt->rect().width() : 0.0f);
}

float Text::GetPreferredHeight(float width) const
{
    const float size = static_cast<float>(m_fontSize);
    const bool wrap = m_horizontalOverflow == HorizontalWrapMode::Wrap;
    const int lines = TextLayout::LineCount(displayedText(), size, width, wrap);
    return TextLayout::Height(lines, size, m_lineSpacing);
}

} // namespace ui
