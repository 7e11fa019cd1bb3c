#pragma once
// The game's window: a portrait, resizable window that shows frames of the logical size scaled to fit
// (letterboxed), and turns what the player does in it into input. Mouse buttons, motion and the wheel go
// to ui::Input as the mouse (positions in logical pixels from the bottom left); touches as fingers; the
// Escape key (and a phone's back key) is KeyCode::Escape; keys the overlay knows and typed text also go
// to the immediate-mode GUI, and the pointer goes to it first (see GuiInput): what it takes, the screen
// does not get. Focus and minimising become the application's focus and pause; closing
// the window asks the application to quit.

#include "platform/render/GuiInput.h"
#include "platform/render/Rasterizer.h"

#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace render {

struct SdlLibrary;

struct WindowOptions
{
    std::string title = "Bingo";
    // Logical size: what the canvases lay out in and what a frame holds.
    int width = 720;
    int height = 1280;
    bool vsync = true;
    bool hidden = false;
};

class Window
{
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window (loading SDL2 on the first call) and sets the screen's resolution to the logical
    // size; false when SDL2 or a video device cannot be used (the reason is in lastError), leaving the
    // window closed.
    bool Open(const WindowOptions& options);
    void Close();
    bool IsOpen() const noexcept { return m_window != nullptr; }
    const std::string& lastError() const noexcept { return m_lastError; }
    const WindowOptions& options() const noexcept { return m_options; }

    // What the overlay takes of the pointer.
    GuiInput& gui() noexcept { return m_gui; }

    // Takes every pending event of the window into input.
    void PumpEvents();
    // Shows frame, scaled to fit the window.
    void Present(const Rasterizer& frame);

private:
    WindowOptions m_options;
    const SdlLibrary* m_sdl = nullptr;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    bool m_minimized = false;
    GuiInput m_gui;
    int64_t m_guiFinger = -1;
    std::string m_lastError;
};

} // namespace render
