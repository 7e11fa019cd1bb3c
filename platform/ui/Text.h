#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/TextAnchor.h"

#include <cstdint>
#include <string>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

// A graphic that shows a text. Rich-text tags stay in `text` as they were given; they only leave the
// measure and the drawing when supportRichText is on. Sizes come from TextLayout; the mesh holds one quad
// per visible character, line after line as TextLayout breaks them, aligned in the rectangle (lines
// below it are left out when vertical overflow truncates). Changing the text or a setting marks the
// vertices and the layout dirty.
class Text : public MaskableGraphic, public ILayoutElement
{
public:
    Text() = default;

    const std::string& text() const noexcept { return m_text; }
    virtual void SetText(std::string value);
    // The font asset of the drawing layer; null for the default font.
    engine::Object* font() const noexcept { return m_font.get(); }
    void SetFont(engine::Object* font);
    // Pixels per em; values below 0 count as 0.
    int32_t fontSize() const noexcept { return m_fontSize; }
    void SetFontSize(int32_t size) { Set(m_fontSize, size < 0 ? 0 : size); }
    TextAnchor alignment() const noexcept { return m_alignment; }
    void SetAlignment(TextAnchor value) { Set(m_alignment, value); }
    bool supportRichText() const noexcept { return m_supportRichText; }
    void SetSupportRichText(bool value) { Set(m_supportRichText, value); }
    // Multiplies the distance between lines.
    float lineSpacing() const noexcept { return m_lineSpacing; }
    void SetLineSpacing(float value) { Set(m_lineSpacing, value); }
    HorizontalWrapMode horizontalOverflow() const noexcept { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value) { Set(m_horizontalOverflow, value); }
    VerticalWrapMode verticalOverflow() const noexcept { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value) { Set(m_verticalOverflow, value); }

    // The text as it is measured and drawn: without its rich-text tags when supportRichText is on.
    std::string displayedText() const;
    // As a layout element: the width of the widest line, without wrapping, and the height of the text
    // wrapped at the rectangle's width (when wrapping is on); no minimum, not flexible.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    // The height of the text wrapped at width (when wrapping is on).
    float GetPreferredHeight(float width) const;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    template <class T> void Set(T& field, T value)
    {
        if (!(field == value)) {
            field = value;
            SetVerticesDirty();
            SetLayoutDirty();
        }
    }

    std::string m_text;
    engine::Ref<engine::Object> m_font;
    int32_t m_fontSize = 14;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_supportRichText = true;
    float m_lineSpacing = 1.0f;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
};

} // namespace ui
