#pragma once
// The text measure used for layout until a font renderer is attached: every character has a fixed
// advance in font-size units (kNarrowAdvance for most, kWideAdvance for East Asian wide characters and
// emoji) and a line is kLineHeight font sizes tall. Lines break at "\n" and, when wrapping, greedily at
// spaces, between wide characters, or inside a word that does not fit on a line of its own.

#include <string>
#include <string_view>
#include <vector>

namespace ui {

class TextLayout
{
public:
    static constexpr float kNarrowAdvance = 0.55f;
    static constexpr float kWideAdvance = 1.0f;
    static constexpr float kLineHeight = 1.15f;

    TextLayout() = delete;

    // The text without the rich-text tags that the renderer understands (b, i, size=, color=, material=
    // and the self-closing quad); a closing tag goes only when it closes the innermost open tag. Any other
    // angle-bracket text stays as it is.
    static std::string StripRichText(std::string_view text);
    // The advance of one character at fontSize.
    static float Advance(char32_t character, float fontSize);
    // The width of the widest line without wrapping.
    static float LineWidth(std::string_view text, float fontSize);
    // The number of lines text takes; 0 for empty text. maxWidth <= 0, or wrap false, breaks only at "\n".
    static int LineCount(std::string_view text, float fontSize, float maxWidth, bool wrap);
    // The lines themselves (views into text, without the "\n"; a wrapped line keeps the spaces before the
    // break); as many as LineCount gives.
    static std::vector<std::string_view> Lines(std::string_view text, float fontSize, float maxWidth, bool wrap);
    // The height of `lines` lines: one line height for the first, lineSpacing line heights for each other.
    static float Height(int lines, float fontSize, float lineSpacing);
};

} // namespace ui
