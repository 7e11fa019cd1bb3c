/*
 * Measures and breaks text using only fixed character advances. StripRichText removes markup with
 * ReadTag and a stack of open tags, and callers run it first if tags should not be measured.
 * LineCount and Lines split the text at newlines and hand each paragraph to WrappedLines, which
 * reports break offsets, while Height turns a line count into a size. No state is kept between
 * calls.
 */
#include "platform/ui/TextLayout.h"

#include "platform/base/Utf16.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ui {

namespace {

bool IsWide(char32_t c)
{
    struct Range
    {
        char32_t first;
        char32_t last;
    };
    // Both ends of a range are included. The array size is written out, so it has to grow with the
    // list.
    static constexpr std::array<Range, 10> kWide = {{{0x1100, 0x115F},
                                                     {0x2E80, 0x303E},
                                                     {0x3041, 0x33FF},
                                                     {0x3400, 0x4DBF},
                                                     {0x4E00, 0x9FFF},
                                                     {0xA000, 0xA4CF},
                                                     {0xAC00, 0xD7A3},
                                                     {0xF900, 0xFAFF},
                                                     {0xFE30, 0xFE4F},
                                                     {0xFF00, 0xFF60}}};
    if (c >= 0xFFE0 && c <= 0xFFE6) {
        return true;
    }
    if (c >= 0x1F300 && c <= 0x1FAFF) {
        return true;
    }
    if (c >= 0x20000 && c <= 0x3FFFD) {
        return true;
    }
    return std::any_of(kWide.begin(), kWide.end(), [c](const Range& r) { return c >= r.first && c <= r.last; });
}

struct Tag
{
    std::size_t length = 0; // 0: no recognised tag starts here
    // Views a literal from ReadTag, not the parsed text, so it can be kept on the stack of open
    // tags.
    std::string_view name;
    bool closing = false;
};

// The recognised tag that starts at text[at] ('<'), if any.
Tag ReadTag(std::string_view text, std::size_t at)
{
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) {
        return {};
    }
    // For "<color=red>" the body is "color=red" and the length is 11, both brackets included.
    std::string_view body = text.substr(at + 1, close - at - 1);
    const bool closing = !body.empty() && body.front() == '/';
    if (closing) {
        body.remove_prefix(1);
    }
    const std::size_t length = close - at + 1;
    static constexpr std::array<std::string_view, 2> kPlain = {"b", "i"};
    static constexpr std::array<std::string_view, 3> kValued = {"size", "color", "material"};
    for (std::string_view name : kPlain) {
        if (body == name) {
            return {length, name, closing};
        }
    }
    for (std::string_view name : kValued) {
        // At least one character must follow the equals sign, so "<size=>" is no tag. The closing
        // form takes the bare name, as in "</size>".
        const bool valued =
            body.size() > name.size() + 1 && body.substr(0, name.size()) == name && body[name.size()] == '=';
        if (closing ? body == name : valued) {
            return {length, name, closing};
        }
    }
    if (!closing && body.size() > 4 && body.substr(0, 4) == "quad" && body.back() == '/') {
        return {length, "quad", false};
    }
    return {};
}

// Lines of one paragraph (no "\n" inside) wrapped at maxWidth; the byte offsets where the second and later
// lines start go to `breaks` when given.
int WrappedLines(std::string_view paragraph, float fontSize, float maxWidth, std::vector<std::size_t>* breaks)
{
    // An empty paragraph still takes one line.
    int lines = 1;
    float lineWidth = 0.0f;    // up to the end of the last placed unit
    float pendingSpace = 0.0f; // spaces after it, placed only when something follows on the same line
    auto breakAt = [&](std::size_t at) {
        ++lines;
        if (breaks != nullptr) {
            breaks->push_back(at);
        }
    };
    std::size_t offset = 0;
    while (offset < paragraph.size()) {
        const std::size_t unitStart = offset;
        const char32_t c = base::Text::NextCodePoint(paragraph, offset);
        const float advance = TextLayout::Advance(c, fontSize);
        if (c == U' ') {
            pendingSpace += advance;
            continue;
        }
        // A unit is a wide character or a run of narrow non-space characters.
        float unitWidth = advance;
        // Holds the byte offset and advance of each character, in case the unit has to be broken
        // inside.
        std::vector<std::pair<std::size_t, float>> pieces{{unitStart, advance}};
        if (!IsWide(c)) {
            while (offset < paragraph.size()) {
                // Decodes on a copy of the offset, so that a space or wide character ending the
                // run is left for the next pass.
                std::size_t next = offset;
                const char32_t n = base::Text::NextCodePoint(paragraph, next);
                if (n == U' ' || IsWide(n)) {
                    break;
                }
                const float a = TextLayout::Advance(n, fontSize);
                pieces.emplace_back(offset, a);
                offset = next;
                unitWidth += a;
            }
        }
        // At size 20 a narrow character is 11 wide. With a limit of 60, "abc def" needs 33 + 11 +
        // 33 = 77, so the break goes to offset 4, before the "d". The space stays at the end of
        // the first line and is not carried over. A line with nothing placed on it is not broken
        // here.
        if (lineWidth > 0.0f && lineWidth + pendingSpace + unitWidth > maxWidth) {
            breakAt(unitStart);
            lineWidth = 0.0f;
            pendingSpace = 0.0f;
        }
        if (lineWidth + pendingSpace + unitWidth <= maxWidth) {
            lineWidth += pendingSpace + unitWidth;
        } else {
            // Too wide for a line of its own: break it between characters.
            lineWidth += pendingSpace;
            // Seven narrow characters of 11 against a limit of 60: five make 55, the sixth would
            // make 66, so it starts a new line. The test for a width above 0 lets a character
            // wider than the limit still take a line, instead of adding empty lines before it.
            for (const auto& [at, piece] : pieces) {
                if (lineWidth > 0.0f && lineWidth + piece > maxWidth) {
                    breakAt(at);
                    lineWidth = 0.0f;
                }
                lineWidth += piece;
            }
        }
        pendingSpace = 0.0f;
    }
    return lines;
}

} // namespace

std::string TextLayout::StripRichText(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    std::vector<std::string_view> open;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '<') {
            const Tag tag = ReadTag(text, at);
            // A closing tag counts only when it closes the innermost open one.
            const bool counts = tag.length > 0 && (!tag.closing || (!open.empty() && open.back() == tag.name));
            // In "<b>x<i>y</b>z</i>" the "</b>" comes while "i" is innermost, so it stays as text
            // and the result is "xy</b>z". An opening tag is removed even if nothing closes it.
            if (counts) {
                if (tag.closing) {
                    open.pop_back();
                } else if (tag.name != "quad") {
                    // A quad has no closing form, so it must not go on the stack, where it would
                    // block the closing tags around it.
                    open.push_back(tag.name);
                }
                at += tag.length;
                continue;
            }
        }
        // A "<" that starts no counted tag is copied too, and the scan goes on right behind it, so
        // a real tag further on is still found.
        plain.push_back(text[at]);
        ++at;
    }
    return plain;
}

float TextLayout::Advance(char32_t character, float fontSize)
{
    return fontSize * (IsWide(character) ? kWideAdvance : kNarrowAdvance);
}

float TextLayout::LineWidth(std::string_view text, float fontSize)
{
    float widest = 0.0f;
    float current = 0.0f;
    std::size_t offset = 0;
    while (offset < text.size()) {
        const char32_t c = base::Text::NextCodePoint(text, offset);
        if (c == U'\n') {
            widest = std::max(widest, current);
            current = 0.0f;
            continue;
        }
        current += Advance(c, fontSize);
    }
    // The last line has no newline to record it, so it is compared here.
    return std::max(widest, current);
}

int TextLayout::LineCount(std::string_view text, float fontSize, float maxWidth, bool wrap)
{
    if (text.empty()) {
        return 0;
    }
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        lines += (wrap && maxWidth > 0.0f) ? WrappedLines(paragraph, fontSize, maxWidth, nullptr) : 1;
        if (end == std::string_view::npos) {
            break;
        }
        // A newline at the very end leaves an empty last paragraph, so "a\n" counts as 2 lines.
        start = end + 1;
    }
    return lines;
}

std::vector<std::string_view> TextLayout::Lines(std::string_view text, float fontSize, float maxWidth, bool wrap)
{
    // The walk below mirrors LineCount and shares WrappedLines with it; a change to the splitting
    // in one must be made in the other, or measured height and drawn lines will differ.
    std::vector<std::string_view> lines;
    if (text.empty()) {
        return lines;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        std::vector<std::size_t> breaks;
        if (wrap && maxWidth > 0.0f) {
            // The offsets count from the start of the paragraph, not of the whole text.
            WrappedLines(paragraph, fontSize, maxWidth, &breaks);
        }
        std::size_t from = 0;
        for (std::size_t at : breaks) {
            lines.push_back(paragraph.substr(from, at - from));
            from = at;
        }
        // The piece after the last break, or the whole paragraph if there was none. It is added
        // even when empty, so blank lines keep their place.
        lines.push_back(paragraph.substr(from));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

float TextLayout::Height(int lines, float fontSize, float lineSpacing)
{
    if (lines <= 0) {
        return 0.0f;
    }
    const float lineHeight = fontSize * kLineHeight;
    // Spacing scales only the lines after the first: three lines of size 20 with spacing 1.5 give
    // 23 + 2 * 34.5 = 92.
    return lineHeight + static_cast<float>(lines - 1) * lineHeight * lineSpacing;
}

} // namespace ui
