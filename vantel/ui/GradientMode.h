#pragma once

namespace QX::Vantel::UI {

// How a Gradient spreads over a graphic's mesh.
enum class GradientMode
{
    // One gradient across the whole mesh.
    Global = 0,
    // One gradient per quad (each glyph of a text, each slice of an image).
    Local = 1
};

} // namespace QX::Vantel::UI
