/*
 * Turns a string and its layout settings into a mesh and into preferred sizes. Drawing and
 * measuring both start from displayedText and leave line breaking and widths to TextLayout, so
 * they follow the same rules. The setters only mark what is out of date; the quads are built in
 * OnPopulateMesh.
 */
#include "platform/ui/Text.h"

#include "platform/base/Utf16.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/VertexHelper.h"

namespace ui {

void Text::SetText(std::string value)
{
    if (m_text != value) {
        m_text = std::move(value);
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::SetFont(engine::Object* font)
{
    if (m_font.get() != font) {
        m_font = font;
        SetAllDirty();
    }
}

void Text::OnPopulateMesh(VertexHelper& vh)
{
    vh.Clear();
    // The lines below are views into this string, so it must live until the loop ends.
    const std::string shown = displayedText();
    const engine::Rect r = GetPixelAdjustedRect();
    const float size = static_cast<float>(m_fontSize);
    const bool wrap = m_horizontalOverflow == HorizontalWrapMode::Wrap;
    const std::vector<std::string_view> lines = TextLayout::Lines(shown, size, r.width(), wrap);
    const float lineHeight = size * TextLayout::kLineHeight;
    const float step = lineHeight * m_lineSpacing;
    const float total = TextLayout::Height(static_cast<int>(lines.size()), size, m_lineSpacing);
    // The anchors are numbered row by row, three to a row: LowerCenter is 7, which gives column 1
    // and row 2. Reordering the enum would break this.
    const int column = static_cast<int>(m_alignment) % 3;
    const int row = static_cast<int>(m_alignment) / 3;
    // Here y grows upwards and top is the upper edge of the first line. Two lines of size 20 with
    // spacing 1 take 46, so a middle row starts 23 above the centre.
    const float top = row == 0 ? r.yMax() : (row == 1 ? r.center().y + total * 0.5f : r.yMin() + total);
    const engine::Color32 c(color());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float lineTop = top - static_cast<float>(i) * step;
        // A line is dropped unless its whole height fits; the slack of 0.001 absorbs float
        // rounding at the lower edge.
        if (m_verticalOverflow == VerticalWrapMode::Truncate && lineTop - lineHeight < r.yMin() - 0.001f) {
            break;
        }
        const float width = TextLayout::LineWidth(lines[i], size);
        float x = column == 0 ? r.xMin() : (column == 1 ? r.center().x - width * 0.5f : r.xMax() - width);
        std::size_t offset = 0;
        while (offset < lines[i].size()) {
            const char32_t character = base::Text::NextCodePoint(lines[i], offset);
            const float advance = TextLayout::Advance(character, size);
            if (character != U' ') {
                // Taken before the four corners are added, since both triangles index from it.
                const int start = vh.currentVertCount();
                vh.AddVert({x, lineTop - lineHeight, 0.0f}, c, engine::Vector2(0.0f, 0.0f));
                vh.AddVert({x, lineTop, 0.0f}, c, engine::Vector2(0.0f, 1.0f));
                vh.AddVert({x + advance, lineTop, 0.0f}, c, engine::Vector2(1.0f, 1.0f));
                vh.AddVert({x + advance, lineTop - lineHeight, 0.0f}, c, engine::Vector2(1.0f, 0.0f));
                vh.AddTriangle(start, start + 1, start + 2);
                vh.AddTriangle(start + 2, start + 3, start);
            }
            x += advance;
        }
    }
}

std::string Text::displayedText() const
{
    return m_supportRichText ? TextLayout::StripRichText(m_text) : m_text;
}

float Text::preferredWidth() const
{
    return TextLayout::LineWidth(displayedText(), static_cast<float>(m_fontSize));
}

float Text::preferredHeight() const
{
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    // Without a RectTransform the width is 0, which TextLayout takes as no wrapping.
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
