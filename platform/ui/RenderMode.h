#pragma once

namespace ui {

// How a root canvas is placed. An overlay canvas covers the screen in pixels; a camera canvas covers its
// camera's view at planeDistance in front of it (in pixels too without a camera); a world canvas stays
// where its transform puts it and is seen through its camera (the main camera when none is set).
// Overlay canvases draw above the others.
enum class RenderMode
{
    ScreenSpaceOverlay,
    ScreenSpaceCamera,
    WorldSpace
};

} // namespace ui
