#pragma once

namespace ui {

// The stages of a canvas update, in the order they run: the three layout stages, then the two graphic
// ones.
enum class CanvasUpdate
{
    Prelayout = 0,
    Layout = 1,
    PostLayout = 2,
    PreRender = 3,
    LatePreRender = 4,
};

} // namespace ui
