/*
 * Keeps at most one view alive and runs its frames from the engine's frame loop. Attach registers
 * the loop hooks and makes the view; from then on the Render hook looks up the current view, and
 * OnRenderPoint decides whether to draw, saves a due screenshot and reads the window's events.
 * DrawFrame paints into m_frame, which both the window and SaveScreenshot read, so a screenshot
 * has to follow the drawing of its frame.
 */
#include "platform/render/GameView.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Screen.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/ui/GUI.h"

#include <fstream>

namespace render {

namespace {

std::unique_ptr<GameView>& Current()
{
    static std::unique_ptr<GameView> view;
    return view;
}

void HookLoop()
{
    // The hooks outlive a view and look it up when they run, so registering them once serves later
    // views too; a second Render hook would draw twice a frame.
    static bool hooked = false;
    if (hooked) {
        return;
    }
    hooked = true;
    engine::Loop::AddFrameHook(engine::FrameHookPoint::Render, [] {
        if (GameView* view = GameView::current()) {
            view->OnRenderPoint();
        }
    });
    engine::Loop::AddResetHook([] { GameView::Detach(); });
}

} // namespace

GameView::GameView(const GameViewOptions& options) : m_options(options)
{
    m_window.gui().SetLayout(&m_painter.guiLayout());
    if (options.window && !m_window.Open(options.windowOptions)) {
        engine::Debug::Log("render: no window (" + m_window.lastError() + "), running headless");
    }
}

GameView::~GameView() = default;

GameView& GameView::Attach(const GameViewOptions& options)
{
    HookLoop();
    // Destroys the old view before the new constructor runs; the assignment alone would build the
    // new one while the old still held its window.
    Current().reset();
    Current() = std::make_unique<GameView>(options);
    return *Current();
}

void GameView::Detach()
{
    Current().reset();
}

GameView* GameView::current() noexcept
{
    return Current().get();
}

void GameView::DrawFrame()
{
    ui::GUI::RunPass();
    m_painter.PaintCameraTargets();
    if (m_frame.width() != engine::Screen::width() || m_frame.height() != engine::Screen::height()) {
        m_frame.Resize(engine::Screen::width(), engine::Screen::height());
    }
    m_painter.PaintScreen(m_frame);
    // Trimming waits until camera targets and screen are painted, so what either drew counts as
    // used.
    m_painter.Trim();
    ++m_framesDrawn;
    m_window.Present(m_frame);
}

void GameView::OnRenderPoint()
{
    // Read before DrawFrame raises the count: with screenshotFrame 1, the first frame is due while
    // m_framesDrawn is still 0.
    const bool screenshotDue =
        !m_options.screenshotPath.empty() && !m_screenshotWritten && m_framesDrawn + 1 == m_options.screenshotFrame;
    if (m_window.IsOpen() || screenshotDue) {
        DrawFrame();
    } else {
        // Undrawn headless frames count too, or a later screenshotFrame would never come up.
        ++m_framesDrawn;
    }
    if (screenshotDue) {
        m_screenshotWritten = SaveScreenshot(m_options.screenshotPath);
    }
    m_window.PumpEvents();
}

bool GameView::SaveScreenshot(const std::string& path) const
{
    engine::ImageCodec::Image image;
    image.width = m_frame.width();
    image.height = m_frame.height();
    image.channels = 4;
    image.pixels = m_frame.pixels();
    // A screenshot shows the screen, which has no transparency.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 255;
    }
    const std::vector<uint8_t> png = engine::ImageCodec::EncodePng(image);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (png.empty() || !out) {
        engine::Debug::LogError("render: cannot write the screenshot '" + path + "'");
        return false;
    }
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so a failed write shows in the check below.
    out.close();
    if (!out) {
        engine::Debug::LogError("render: cannot write the screenshot '" + path + "'");
        return false;
    }
    return true;
}

} // namespace render
