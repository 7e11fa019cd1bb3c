#pragma once
// Texts drawn with TrueType fonts: DejaVu Sans (regular, bold, oblique) for most characters, and a CJK
// font for characters DejaVu lacks. Rich-text tags b, i, size=N and color=#RRGGBB[AA] (or a colour name)
// style the runs they enclose; a closing tag counts only when it closes the innermost open tag, and any
// other angle-bracket text is shown as it is. Lines break at "\n" and, when the text wraps, at spaces
// and between wide characters; they are aligned in the graphic's rectangle as its anchor says, and lines
// that fall below it are left out when vertical overflow truncates.
//
// A rendered text is an RGBA image at screen resolution kept per graphic until its text, settings,
// colour or scale change.

#include "platform/engine/math/Vector2.h"
#include "platform/render/Rasterizer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace ui {
class Text;
} // namespace ui

namespace render {

struct SdlLibrary;

class TextRenderer
{
public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Whether the font library loads and the fonts open (tried on first use); without them texts draw
    // nothing.
    bool IsAvailable() { return Ready(); }

    // A text drawn at pixelsPerUnit screen pixels per canvas unit: the image and the rectangle it covers
    // in the graphic's local space (x min, y min, width, height). Null when there is nothing to draw.
    struct Rendered
    {
        SampledImage image;
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };
    const Rendered* Render(const ui::Text& text, float pixelsPerUnit);
    // A single line in one colour, centred in a box of pixels (the placeholders' labels). The image is
    // owned by the renderer until the next Trim that does not see it used.
    const Rendered* RenderLabel(const std::string& label, int pixelSize, int boxWidth, int boxHeight);
    // Plain lines in one colour (broken at "\n", a "\r" before it dropped; the CJK font for characters DejaVu
    // lacks), each from the left edge, the rectangle counted in pixels from the top left of the block. Owned
    // like RenderLabel's images.
    const Rendered* RenderBlock(const std::string& text, int pixelSize);
    // The size in pixels RenderBlock gives the same text: its widest line, and its lines' height. Without
    // fonts, an estimate from the number of characters.
    engine::Vector2 MeasureBlock(const std::string& text, int pixelSize);

    // Drops the texts not drawn since the previous Trim.
    void Trim();

private:
    struct Face;
    struct Entry
    {
        std::string key;
        std::vector<uint8_t> rgba;
        Rendered rendered;
        bool used = false;
    };
    struct Piece;

    // The font of a face (0 regular, 1 bold, 2 the CJK one) in a style (SDL_ttf's flags) at a pixel size,
    // opened on first use; null when it cannot be opened.
    _TTF_Font* Font(int face, int style, int pixelSize);
    // The label or block image kept under key, marked used; cached tells whether it was set for that key.
    Entry& LabelEntry(const std::string& key, bool& cached);
    // Draws the pieces (placed in pixels from the top left of the text's box) into entry's image.
    void Compose(Entry& entry, const std::vector<Piece>& pieces);
    // Loads the font library and opens the fonts on the first call; whether they can be used.
    bool Ready();
    // The lines of a plain block, as RenderBlock sets them.
    static std::vector<std::string> BlockLines(const std::string& text);
    // One line of a plain block in pieces of one face (the CJK one for what DejaVu lacks), its top at top;
    // width is set to the line's.
    std::vector<Piece> PlainLine(const std::string& line, int pixelSize, float top, float& width);

    const SdlLibrary* m_sdl = nullptr;
    bool m_tried = false;
    bool m_available = false;
    bool m_initialized = false;
    std::vector<std::string> m_facePaths;
    std::map<std::tuple<int, int, int>, _TTF_Font*> m_fonts;
    std::unordered_map<int32_t, Entry> m_texts;
    std::unordered_map<std::string, Entry> m_labels;
};

} // namespace render
