#pragma once

namespace ui {

// How a root canvas is placed. Both modes lay the canvas out over the screen in pixels; overlay
// canvases draw above camera ones.
enum class RenderMode
{
    ScreenSpaceOverlay,
    ScreenSpaceCamera
};

} // namespace ui
