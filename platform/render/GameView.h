#pragma once
// What the player sees, drawn once a frame at the frame loop's Render point: the immediate-mode pass
// runs, cameras with target textures draw into them, then the screen's canvases and the overlay are drawn
// into the frame, which the window (when one is open) shows; the window's events are read last, so they
// belong to the next frame. Headless, frames are drawn only while a screenshot is waiting for its frame.
//
// One view at a time: Attach makes it, Detach (or an engine reset) ends it.

#include "platform/render/CanvasPainter.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/Window.h"

#include <cstdint>
#include <memory>
#include <string>

namespace render {

struct GameViewOptions
{
    // Open a window when a display can be used; false runs headless.
    bool window = true;
    WindowOptions windowOptions;
    // Write a PNG of the frame numbered screenshotFrame (1 for the first frame drawn after Attach) to
    // screenshotPath; nothing when the path is empty.
    std::string screenshotPath;
    int64_t screenshotFrame = 0;
};

class GameView
{
public:
    // Makes the view (ending any earlier one) and opens its window when asked; the view, whether or not a
    // window could be opened (see hasWindow).
    static GameView& Attach(const GameViewOptions& options);
    static void Detach();
    // Null while no view is attached.
    static GameView* current() noexcept;

    bool hasWindow() const noexcept { return m_window.IsOpen(); }
    Window& window() noexcept { return m_window; }
    // The last frame drawn.
    const Rasterizer& frame() const noexcept { return m_frame; }
    CanvasPainter& painter() noexcept { return m_painter; }
    // Frames drawn since Attach.
    int64_t framesDrawn() const noexcept { return m_framesDrawn; }
    // Whether the screenshot asked for was written; false while it waits or when it could not be.
    bool screenshotWritten() const noexcept { return m_screenshotWritten; }

    // Draws one frame now and shows it (what the Render point does, less the window's events).
    void DrawFrame();
    // Writes the last frame as a PNG; false (with an error logged) when the file cannot be written.
    bool SaveScreenshot(const std::string& path) const;

    explicit GameView(const GameViewOptions& options);
    ~GameView();
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    // The frame loop's Render point: draws (when there is a window or a screenshot is due), writes the
    // screenshot in its frame, then reads the window's events.
    void OnRenderPoint();

private:
    GameViewOptions m_options;
    Window m_window;
    Rasterizer m_frame;
    CanvasPainter m_painter;
    int64_t m_framesDrawn = 0;
    bool m_screenshotWritten = false;
};

} // namespace render
