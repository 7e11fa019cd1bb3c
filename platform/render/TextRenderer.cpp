/*
 * Turns strings into RGBA images with the TrueType functions reached through m_sdl. A draw call
 * builds a cache key; on a miss it splits the string into pieces of one font, places them in
 * pixels from the top left and hands them to Compose, which rasterises and blends them into the
 * entry's buffer. An entry whose buffer is empty records that nothing was drawn. Ready has to
 * succeed before m_sdl or Font is used, so the calls that draw or measure go through it first.
 * Returned images live in cache entries, which Trim may drop.
 */
#include "platform/render/TextRenderer.h"

#include "platform/base/Text.h"
#include "platform/base/Utf16.h"
#include "platform/engine/math/Color32.h"
#include "platform/render/DropUnused.h"
#include "platform/render/SdlLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace render {

namespace {

// These index kFaceFiles, and through it m_facePaths, so both must keep the same order.
constexpr int kRegular = 0;
constexpr int kBold = 1;
constexpr int kCjk = 2;
// Font clamps to this, so a larger request gets a 512-pixel font instead of failing.
constexpr int kLargestPixelSize = 512;

constexpr std::array<const char*, 3> kFaceFiles = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};

// One character with the style its tags gave it.
struct Styled
{
    char32_t character = 0;
    bool bold = false;
    bool italic = false;
    // In the text's own units; Render multiplies it by pixelsPerUnit.
    float size = 0.0f;
    engine::Color color;
};

// The whole style in force inside a tag, not just what the tag changed, so popping it brings the
// outer style back with no undo step.
struct OpenTag
{
    std::string name;
    bool bold = false;
    bool italic = false;
    float size = 0.0f;
    engine::Color color;
};

// Takes six or eight hex digits after '#', or a name from the table, optionally in matching
// quotes. On failure out is untouched and ReadTag refuses the tag.
bool ParseColor(std::string_view value, engine::Color& out)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value.front() == '#' && (value.size() == 7 || value.size() == 9)) {
        // Alpha starts at 255 because the six-digit form never writes it.
        std::array<int, 4> channel{0, 0, 0, 255};
        // Each step reads one pair of digits: in "#FF8000", i = 2 reads '8' and '0', giving 8 * 16
        // + 0 = 128 in channel[1].
        for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
            const int high = base::Text::HexDigitValue(value[i + 1]);
            const int low = i + 2 < value.size() ? base::Text::HexDigitValue(value[i + 2]) : -1;
            if (high < 0 || low < 0) {
                return false;
            }
            channel[i / 2] = high * 16 + low;
        }
        out = engine::Color32(static_cast<uint8_t>(channel[0]), static_cast<uint8_t>(channel[1]),
                              static_cast<uint8_t>(channel[2]), static_cast<uint8_t>(channel[3]));
        return true;
    }
    struct Named
    {
        std::string_view name;
        engine::Color32 color;
    };
    static constexpr std::array<Named, 16> kNames = {{
        {"black", {0, 0, 0, 255}},
        {"white", {255, 255, 255, 255}},
        {"red", {255, 0, 0, 255}},
        {"green", {0, 128, 0, 255}},
        {"lime", {0, 255, 0, 255}},
        {"blue", {0, 0, 255, 255}},
        {"yellow", {255, 255, 0, 255}},
        {"cyan", {0, 255, 255, 255}},
        {"aqua", {0, 255, 255, 255}},
        {"magenta", {255, 0, 255, 255}},
        {"orange", {255, 165, 0, 255}},
        {"grey", {128, 128, 128, 255}},
        {"gray", {128, 128, 128, 255}},
        {"purple", {128, 0, 128, 255}},
        {"brown", {165, 42, 42, 255}},
        {"silver", {192, 192, 192, 255}},
    }};
    for (const Named& named : kNames) {
        // The match is exact, so "Red" is not found and its tag is shown as text.
        if (named.name == value) {
            out = named.color;
            return true;
        }
    }
    return false;
}

// Reads one tag at text[at] ('<'); on success moves `at` past it and updates the stack.
bool ReadTag(std::string_view text, std::size_t& at, std::vector<OpenTag>& stack)
{
    const std::size_t close = text.find('>', at);
    // Returning false leaves `at` on the '<', which Parse then emits as an ordinary character.
    if (close == std::string_view::npos) {
        return false;
    }
    const std::string_view body = text.substr(at + 1, close - at - 1);
    if (!body.empty() && body.front() == '/') {
        const std::string_view name = body.substr(1);
        // In "<b><i>x</b>" the innermost tag is i, so "</b>" is shown as text and both styles stay
        // on.
        if (stack.empty() || stack.back().name != name) {
            return false;
        }
        stack.pop_back();
        at = close + 1;
        return true;
    }
    // Starting from a copy of the innermost style is what makes nested tags add up.
    OpenTag tag = stack.back();
    const std::size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : body.substr(equals + 1);
    // The name is cut at the first '=', so a quad with attributes arrives as "quad " plus its
    // first attribute, hence the prefix test. Nothing is pushed, as a quad has no closing tag.
    if (name == "quad" || (name.starts_with("quad ") && body.ends_with("/"))) {
        at = close + 1; // an inline picture: nothing to show here
        return true;
    }
    if (name == "b" && value.empty()) {
        tag.bold = true;
    } else if (name == "i" && value.empty()) {
        tag.italic = true;
    } else if (name == "size" && !value.empty()) {
        float size = 0.0f;
        try {
            // stof reads the leading number and ignores what follows, so "20px" counts as 20; it
            // throws when there is no number or it is out of range.
            size = std::stof(std::string(value));
        } catch (...) {
            return false;
        }
        // Written as a negation so that NaN is refused along with zero and negative sizes.
        if (!(size > 0.0f)) {
            return false;
        }
        tag.size = size;
    } else if (name == "color" && ParseColor(value, tag.color)) {
    } else if (name == "material" && !value.empty()) {
    } else {
        return false;
    }
    // A material tag gets here with its style unchanged. It is still pushed, so that its closing
    // tag finds a match and is not shown.
    tag.name = std::string(name);
    stack.push_back(std::move(tag));
    at = close + 1;
    return true;
}

// Flattens the source into one styled entry per code point, with accepted tags removed. The bottom
// of the stack carries the text's own size and colour.
std::vector<Styled> Parse(const ui::Text& text)
{
    const std::string& source = text.text();
    std::vector<OpenTag> stack(1);
    stack.front().size = static_cast<float>(text.fontSize());
    stack.front().color = text.color();
    std::vector<Styled> out;
    std::size_t at = 0;
    while (at < source.size()) {
        // ReadTag moves `at` only when it succeeds; otherwise the code below consumes the '<' and
        // the loop still advances.
        if (source[at] == '<' && text.supportRichText() && ReadTag(source, at, stack)) {
            continue;
        }
        const OpenTag& style = stack.back();
        const char32_t character = base::Text::NextCodePoint(source, at);
        out.push_back({character, style.bold, style.italic, style.size, style.color});
    }
    return out;
}

// Asks for the advance at size 1, which makes it comparable with kWideAdvance. Render lets a line
// break on either side of such a character.
bool IsWide(char32_t c)
{
    return ui::TextLayout::Advance(c, 1.0f) >= ui::TextLayout::kWideAdvance;
}

// Works on the 8-bit form, so colours that come out the same in the image share a key.
std::string ColorKey(const engine::Color& c)
{
    const engine::Color32 b(c);
    return std::to_string(b.r) + "," + std::to_string(b.g) + "," + std::to_string(b.b) + "," + std::to_string(b.a);
}

} // namespace

// A run of characters in one font and colour, placed in pixels from the top left of the text's box.
struct TextRenderer::Piece
{
    // Borrowed from m_fonts, which closes it in the destructor.
    TTF_Font* font = nullptr;
    std::string utf8;
    engine::Color color;
    float x = 0.0f;
    float top = 0.0f;
    int width = 0;
};

// Only records the paths; no library or font is opened until Ready runs.
TextRenderer::TextRenderer()
{
    for (const char* path : kFaceFiles) {
        m_facePaths.emplace_back(path);
    }
}

TextRenderer::~TextRenderer()
{
    // Fonts must be closed before FontQuit shuts the library down. Null values are remembered
    // failures to open, and m_sdl is set whenever the map has entries, because Font is reached
    // only after Ready has loaded it.
    for (auto& [key, font] : m_fonts) {
        if (font != nullptr) {
            m_sdl->CloseFont(font);
        }
    }
    m_fonts.clear();
    if (m_initialized) {
        m_sdl->FontQuit();
    }
}

bool TextRenderer::Ready()
{
    if (m_tried) {
        return m_available;
    }
    // Set before the attempt, so a failure is remembered too and later calls do not try again.
    m_tried = true;
    std::string error;
    m_sdl = SdlLibrary::Load(error);
    // Counted by the library: each renderer holds one use.
    if (m_sdl == nullptr || m_sdl->FontInit() != 0) {
        return false;
    }
    // Kept apart from m_available: if the probe font below fails to open, the destructor must
    // still balance the successful FontInit.
    m_initialized = true;
    // Only the regular face decides availability; a missing bold or CJK file shows up later as a
    // null from Font.
    m_available = Font(kRegular, TTF_STYLE_NORMAL, 16) != nullptr;
    return m_available;
}

TTF_Font* TextRenderer::Font(int face, int style, int pixelSize)
{
    // Clamped before the key is made, so requests for 600 and 512 pixels share one font.
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    const auto key = std::make_tuple(face, style, pixelSize);
    const auto it = m_fonts.find(key);
    if (it != m_fonts.end()) {
        return it->second;
    }
    TTF_Font* font = nullptr;
    if (face >= 0 && static_cast<std::size_t>(face) < m_facePaths.size()) {
        font = m_sdl->OpenFont(m_facePaths[static_cast<std::size_t>(face)].c_str(), pixelSize);
    }
    if (font != nullptr) {
        m_sdl->SetFontStyle(font, style);
        m_sdl->SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A null is stored as well, so a file that cannot be opened is tried once per style and size,
    // not once per character.
    m_fonts.emplace(key, font);
    return font;
}

// On a miss this works in three stages: words are gathered into lines, lines are aligned in the
// box, and the composed image's rectangle is converted from pixels to local units.
const TextRenderer::Rendered* TextRenderer::Render(const ui::Text& text, float pixelsPerUnit)
{
    // The negated comparison turns away NaN as well as zero and negative scales.
    if (text.text().empty() || !(pixelsPerUnit > 0.0f) || !Ready()) {
        return nullptr;
    }
    const engine::Rect r = text.GetPixelAdjustedRect();
    // The rectangle's size and the scale belong in the key because wrapping, alignment and font
    // sizes depend on them.
    std::string key = text.text();
    key += '\x1f' + std::to_string(text.fontSize()) + ',' + std::to_string(static_cast<int>(text.alignment())) + ',' +
           std::to_string(text.supportRichText()) + ',' + std::to_string(text.lineSpacing()) + ',' +
           std::to_string(static_cast<int>(text.horizontalOverflow())) + ',' +
           std::to_string(static_cast<int>(text.verticalOverflow())) + ',' + std::to_string(r.width()) + ',' +
           std::to_string(r.height()) + ',' + std::to_string(pixelsPerUnit) + ',' + ColorKey(text.color());
    // There is one entry per graphic, so a changed text replaces its old image instead of adding
    // another.
    Entry& entry = m_texts[text.GetInstanceID()];
    entry.used = true;
    if (entry.key == key) {
        return entry.rgba.empty() ? nullptr : &entry.rendered;
    }
    // Stored before the layout, so a text that ends up drawing nothing is not laid out again on
    // the next call.
    entry.key = std::move(key);

    // Lines of pieces, each piece one font and colour; words stay whole unless they are wider than a line.
    const std::vector<Styled> characters = Parse(text);
    const float boxWidth = r.width() * pixelsPerUnit;
    const float boxHeight = r.height() * pixelsPerUnit;
    // A box without width turns wrapping off; otherwise each word would land on its own line.
    const bool wrap = text.horizontalOverflow() == ui::HorizontalWrapMode::Wrap && boxWidth > 0.0f;
    struct Line
    {
        std::vector<Piece> pieces;
        float width = 0.0f;
        float height = 0.0f;
        int ascent = 0;
    };
    std::vector<Line> lines(1);
    const auto fontOf = [&](const Styled& s) {
        // Size 14 at 1.5 pixels per unit opens a 21-pixel font.
        const int pixels = static_cast<int>(std::lround(s.size * pixelsPerUnit));
        const int style = s.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
        TTF_Font* font = Font(s.bold ? kBold : kRegular, style, pixels);
        // Bold has a file of its own for the regular face, but the CJK face has one file, so there
        // bold is a style flag. If the CJK font cannot be opened, the first font is kept.
        if (font != nullptr && m_sdl->GlyphIsProvided32(font, s.character) == 0) {
            TTF_Font* cjk = Font(kCjk, style | (s.bold ? TTF_STYLE_BOLD : 0), pixels);
            font = cjk != nullptr ? cjk : font;
        }
        return font;
    };
    // Called for each character placed, not just the first, so the largest size sets the line's
    // height. It uses the requested size, not the font's metrics.
    const auto lineStart = [&](Line& line, const Styled& s) {
        line.height = std::max(line.height, s.size * pixelsPerUnit * ui::TextLayout::kLineHeight);
    };
    std::size_t i = 0;
    while (i < characters.size()) {
        if (characters[i].character == U'\n') {
            // The newline gives its own style's height to the line it ends, so a blank line still
            // takes up space.
            lineStart(lines.back(), characters[i]);
            lines.emplace_back();
            ++i;
            continue;
        }
        // A word (or one space, or one wide character), split into pieces of one font and colour.
        std::size_t end = i + 1;
        if (characters[i].character != U' ' && !IsWide(characters[i].character)) {
            while (end < characters.size() && characters[end].character != U' ' && characters[end].character != U'\n' &&
                   !IsWide(characters[end].character)) {
                ++end;
            }
        }
        std::vector<Piece> word;
        float wordWidth = 0.0f;
        for (std::size_t k = i; k < end; ++k) {
            TTF_Font* font = fontOf(characters[k]);
            // A character without a font is left out of the image, though it still counts towards
            // the line's height below.
            if (font == nullptr) {
                continue;
            }
            if (word.empty() || word.back().font != font ||
                engine::Color32(word.back().color) != engine::Color32(characters[k].color)) {
                word.push_back({font, {}, characters[k].color, 0.0f, 0.0f, 0});
            }
            base::Text::AppendUtf8(word.back().utf8, characters[k].character);
        }
        // Whole runs are measured, not single characters, so kerning within a run is part of the
        // width.
        for (Piece& piece : word) {
            int w = 0;
            int h = 0;
            m_sdl->SizeUTF8(piece.font, piece.utf8.c_str(), &w, &h);
            piece.width = w;
            wordWidth += static_cast<float>(w);
        }
        Line* line = &lines.back();
        const bool space = characters[i].character == U' ';
        // With a box of 100, a line at 80 and a word of 30, 110 exceeds 100.01 and the word moves
        // down. The 0.01 absorbs rounding. A line without pieces never breaks, so an overlong word
        // is placed there whole. Spaces never cause a break.
        if (wrap && !space && !line->pieces.empty() && line->width + wordWidth > boxWidth + 0.01f) {
            lines.emplace_back();
            line = &lines.back();
        }
        // While wrapping, spaces that would open a line after the first are dropped; the first
        // line keeps its indent.
        if (!(space && wrap && line->pieces.empty() && lines.size() > 1)) {
            for (std::size_t k = i; k < end; ++k) {
                lineStart(*line, characters[k]);
            }
            for (Piece& piece : word) {
                piece.x = line->width;
                line->width += static_cast<float>(piece.width);
                // The tallest ascent on the line is kept so that mixed fonts can share one
                // baseline.
                line->ascent = std::max(line->ascent, m_sdl->FontAscent(piece.font));
                line->pieces.push_back(std::move(piece));
            }
        }
        i = end;
    }
    for (Line& line : lines) {
        // Lines that received no character, such as the one after a final newline, take the height
        // of the text's base size.
        if (line.height == 0.0f) {
            line.height = static_cast<float>(text.fontSize()) * pixelsPerUnit * ui::TextLayout::kLineHeight;
        }
    }

    // Spacing counts between lines but not after the last: two lines of 20 at spacing 1.5 make 30
    // + 20 = 50.
    float total = 0.0f;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        total += k + 1 < lines.size() ? lines[k].height * text.lineSpacing() : lines[k].height;
    }
    // Alignment values run along rows of three: 5 gives column 2 and row 1, right-aligned at
    // middle height.
    const int column = static_cast<int>(text.alignment()) % 3;
    const int row = static_cast<int>(text.alignment()) / 3;
    // A block taller than its box gets a negative top when centred: 50 in a box of 40 starts at -5
    // and overhangs both ends equally.
    float lineTop = row == 0 ? 0.0f : (row == 1 ? (boxHeight - total) * 0.5f : boxHeight - total);
    std::vector<Piece> placed;
    for (Line& line : lines) {
        // Stops at the first line that does not fit, so later, shorter lines are not shown either.
        if (text.verticalOverflow() == ui::VerticalWrapMode::Truncate && lineTop + line.height > boxHeight + 0.01f) {
            break;
        }
        const float x = column == 0 ? 0.0f : (column == 1 ? (boxWidth - line.width) * 0.5f : boxWidth - line.width);
        int descent = 0;
        for (const Piece& piece : line.pieces) {
            // The library reports descent as a negative number, hence the sign change.
            descent = std::max(descent, -m_sdl->FontDescent(piece.font));
        }
        // Centres the glyphs' extent in the line: with height 30, ascent 18 and descent 6, the
        // spare 6 is halved and the baseline lies 3 + 18 = 21 below lineTop.
        const float baseline = lineTop + (line.height - static_cast<float>(line.ascent + descent)) * 0.5f +
                               static_cast<float>(line.ascent);
        for (Piece& piece : line.pieces) {
            piece.x += x;
            piece.top = baseline - static_cast<float>(m_sdl->FontAscent(piece.font));
            placed.push_back(std::move(piece));
        }
        lineTop += line.height * text.lineSpacing();
    }
    Compose(entry, placed);
    if (entry.rgba.empty()) {
        return nullptr;
    }
    // The image's box in pixels from the text box's top left, back into local units.
    const float left = entry.rendered.x;
    const float top = entry.rendered.y;
    entry.rendered.x = r.xMin() + left / pixelsPerUnit;
    // Local y grows upwards while pixels were counted downwards, so y is the image's bottom edge:
    // yMax 50, top 10, height 20 at 2 pixels per unit give 50 - 15 = 35.
    entry.rendered.y = r.yMax() - (top + static_cast<float>(entry.rendered.image.height)) / pixelsPerUnit;
    entry.rendered.width = static_cast<float>(entry.rendered.image.width) / pixelsPerUnit;
    entry.rendered.height = static_cast<float>(entry.rendered.image.height) / pixelsPerUnit;
    return &entry.rendered;
}

// The key is recorded at once, so on a miss the caller has to fill the entry now; if it cannot,
// later calls find an empty image and return null.
TextRenderer::Entry& TextRenderer::LabelEntry(const std::string& key, bool& cached)
{
    Entry& entry = m_labels[key];
    entry.used = true;
    cached = entry.key == key;
    entry.key = key;
    return entry;
}

const TextRenderer::Rendered* TextRenderer::RenderLabel(const std::string& label, int pixelSize, int boxWidth,
                                                        int boxHeight)
{
    if (label.empty() || boxWidth <= 0 || boxHeight <= 0 || !Ready()) {
        return nullptr;
    }
    const std::string key =
        std::to_string(pixelSize) + ',' + std::to_string(boxWidth) + ',' + std::to_string(boxHeight) + '\x1f' + label;
    bool cached = false;
    Entry& entry = LabelEntry(key, cached);
    // The font is fetched only on a miss, so null below means either a hit or a font that would
    // not open.
    TTF_Font* font = cached ? nullptr : Font(kRegular, TTF_STYLE_NORMAL, pixelSize);
    if (font == nullptr) {
        return cached && !entry.rgba.empty() ? &entry.rendered : nullptr;
    }
    int w = 0;
    int h = 0;
    m_sdl->SizeUTF8(font, label.c_str(), &w, &h);
    // Centred by the measured size; a label larger than the box gets negative offsets and spills
    // over evenly.
    Piece piece{font,
                label,
                engine::Color::white(),
                static_cast<float>(boxWidth - w) * 0.5f,
                static_cast<float>(boxHeight - h) * 0.5f,
                w};
    Compose(entry, {piece});
    return entry.rgba.empty() ? nullptr : &entry.rendered;
}

// Gives at least one line, and a final newline adds an empty one: "a\r\nb\n" becomes "a", "b" and
// "".
std::vector<std::string> TextRenderer::BlockLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

std::vector<TextRenderer::Piece> TextRenderer::PlainLine(const std::string& line, int pixelSize, float top,
                                                         float& width)
{
    std::vector<Piece> pieces;
    TTF_Font* regular = Font(kRegular, TTF_STYLE_NORMAL, pixelSize);
    // width is not written on this path, which is why callers set it to 0 first.
    if (regular == nullptr) {
        return pieces;
    }
    TTF_Font* cjk = Font(kCjk, TTF_STYLE_NORMAL, pixelSize);
    std::size_t at = 0;
    while (at < line.size()) {
        const char32_t character = base::Text::NextCodePoint(line, at);
        TTF_Font* font = cjk != nullptr && m_sdl->GlyphIsProvided32(regular, character) == 0 ? cjk : regular;
        if (pieces.empty() || pieces.back().font != font) {
            pieces.push_back({font, {}, engine::Color::white(), 0.0f, 0.0f, 0});
        }
        base::Text::AppendUtf8(pieces.back().utf8, character);
    }
    // One baseline for the line: the regular face's, whatever face a piece is set in.
    const float baseline = top + static_cast<float>(m_sdl->FontAscent(regular));
    width = 0.0f;
    for (Piece& piece : pieces) {
        int w = 0;
        int h = 0;
        m_sdl->SizeUTF8(piece.font, piece.utf8.c_str(), &w, &h);
        piece.x = width;
        piece.top = baseline - static_cast<float>(m_sdl->FontAscent(piece.font));
        piece.width = w;
        width += static_cast<float>(w);
    }
    return pieces;
}

const TextRenderer::Rendered* TextRenderer::RenderBlock(const std::string& text, int pixelSize)
{
    if (text.empty() || !Ready()) {
        return nullptr;
    }
    // The prefix keeps blocks apart from labels in the shared map, as label keys start with a
    // number.
    const std::string key = "block," + std::to_string(pixelSize) + '\x1f' + text;
    bool cached = false;
    Entry& entry = LabelEntry(key, cached);
    TTF_Font* font = cached ? nullptr : Font(kRegular, TTF_STYLE_NORMAL, pixelSize);
    if (font == nullptr) {
        return cached && !entry.rgba.empty() ? &entry.rendered : nullptr;
    }
    // Descent is negative, so subtracting adds it: 15 and -4 give 19.
    const int lineHeight = m_sdl->FontAscent(font) - m_sdl->FontDescent(font);
    std::vector<Piece> pieces;
    float top = 0.0f;
    for (const std::string& line : BlockLines(text)) {
        float width = 0.0f;
        for (Piece& piece : PlainLine(line, pixelSize, top, width)) {
            pieces.push_back(std::move(piece));
        }
        // Empty lines yield no pieces but still move the next line down.
        top += static_cast<float>(lineHeight);
    }
    Compose(entry, pieces);
    return entry.rgba.empty() ? nullptr : &entry.rendered;
}

// Runs the same line splitting and PlainLine as RenderBlock so the widths agree, but caches
// nothing. An empty text measures one line high.
engine::Vector2 TextRenderer::MeasureBlock(const std::string& text, int pixelSize)
{
    const std::vector<std::string> lines = BlockLines(text);
    TTF_Font* font = Ready() ? Font(kRegular, TTF_STYLE_NORMAL, pixelSize) : nullptr;
    const float lineHeight = font != nullptr ? static_cast<float>(m_sdl->FontAscent(font) - m_sdl->FontDescent(font))
                                             : static_cast<float>(pixelSize);
    float widest = 0.0f;
    for (const std::string& line : lines) {
        float width = 0.0f;
        if (font != nullptr) {
            PlainLine(line, pixelSize, 0.0f, width);
        } else {
            // Assumes 0.6 of the pixel size per UTF-16 unit: ten units at size 20 come to 120.
            width = static_cast<float>(base::Text::ToUtf16(line).size()) * 0.6f * static_cast<float>(pixelSize);
        }
        widest = std::max(widest, width);
    }
    return {widest, lineHeight * static_cast<float>(lines.size())};
}

// Works in two passes, since the buffer can only be sized once every piece is rasterised and the
// bounds are known. The rectangle it leaves is in pixels, y downwards; Render alone converts it.
void TextRenderer::Compose(Entry& entry, const std::vector<Piece>& pieces)
{
    struct Drawn
    {
        // Owned here until freed, on the early return as well as after blending.
        SDL_Surface* surface;
        int x;
        int y;
        engine::Color color;
    };
    std::vector<Drawn> drawn;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    for (const Piece& piece : pieces) {
        if (piece.utf8.empty()) {
            continue;
        }
        // Drawn in white because only the alpha is read back; the piece's colour is applied while
        // blending.
        SDL_Surface* surface = m_sdl->RenderUTF8_Blended(piece.font, piece.utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface == nullptr) {
            continue;
        }
        // Fixes the pixel layout so that alpha is the top byte of each 32-bit value, as the shift
        // below expects.
        SDL_Surface* argb = m_sdl->ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        m_sdl->FreeSurface(surface);
        if (argb == nullptr) {
            continue;
        }
        const Drawn d{argb, static_cast<int>(std::lround(piece.x)), static_cast<int>(std::lround(piece.top)),
                      piece.color};
        // The first piece sets the bounds outright; merging it with the initial zeros would
        // stretch the image to the origin.
        if (drawn.empty()) {
            left = d.x;
            top = d.y;
            right = d.x + argb->w;
            bottom = d.y + argb->h;
        } else {
            left = std::min(left, d.x);
            top = std::min(top, d.y);
            right = std::max(right, d.x + argb->w);
            bottom = std::max(bottom, d.y + argb->h);
        }
        drawn.push_back(d);
    }
    entry.rgba.clear();
    const int width = right - left;
    const int height = bottom - top;
    if (drawn.empty() || width <= 0 || height <= 0) {
        for (const Drawn& d : drawn) {
            m_sdl->FreeSurface(d.surface);
        }
        return;
    }
    entry.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    for (const Drawn& d : drawn) {
        m_sdl->LockSurface(d.surface);
        const engine::Color32 c(d.color);
        for (int sy = 0; sy < d.surface->h; ++sy) {
            // Rows are stepped by pitch in bytes, as a surface may pad them beyond its width.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(d.surface->pixels) +
                                                                static_cast<std::ptrdiff_t>(sy) * d.surface->pitch);
            // Our rows run bottom first.
            const int y = height - 1 - (d.y - top + sy);
            for (int sx = 0; sx < d.surface->w; ++sx) {
                const float coverage = static_cast<float>(row[sx] >> 24) / 255.0f * (c.a / 255.0f);
                if (coverage <= 0.0f) {
                    continue;
                }
                const int x = d.x - left + sx;
                uint8_t* p =
                    entry.rgba.data() +
                    (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
                // Source-over blending with straight alpha, hence the division by the combined
                // alpha. Red at coverage 0.5 over opaque blue gives below 0.5, alpha 1 and a red
                // of 127.5, stored as 128. On an empty pixel below is 0 and the colour passes
                // through unchanged.
                const float below = static_cast<float>(p[3]) / 255.0f * (1.0f - coverage);
                const float alpha = coverage + below;
                const uint8_t channels[3] = {c.r, c.g, c.b};
                for (int k = 0; k < 3; ++k) {
                    const float value =
                        (static_cast<float>(channels[k]) * coverage + static_cast<float>(p[k]) * below) / alpha;
                    p[k] = static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
                }
                p[3] = static_cast<uint8_t>(std::clamp(alpha * 255.0f + 0.5f, 0.0f, 255.0f));
            }
        }
        m_sdl->UnlockSurface(d.surface);
        m_sdl->FreeSurface(d.surface);
    }
    // The image points into entry.rgba, so the buffer must not be resized without setting this
    // again.
    entry.rendered.image = SampledImage{width, height, entry.rgba.data(), true, false};
    entry.rendered.x = static_cast<float>(left);
    entry.rendered.y = static_cast<float>(top);
    entry.rendered.width = static_cast<float>(width);
    entry.rendered.height = static_cast<float>(height);
}

// Pointers returned earlier for a dropped entry are no longer valid afterwards.
void TextRenderer::Trim()
{
    DropUnused(m_texts);
    DropUnused(m_labels);
}

} // namespace render
