/*
 * Opens an SDL window, turns its events into input and shows finished frames in it. Open acquires
 * the library, the video subsystem, the window and the renderer in that order, and Close undoes
 * the last three in reverse. PumpEvents and Present do nothing while no window is open. The
 * pointer is offered to the overlay in SDL's top-down coordinates, while ui::Input gets the same
 * point with y measured from the bottom.
 */
#include "platform/render/Window.h"

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/render/SdlLibrary.h"
#include "platform/ui/Input.h"
#include "platform/ui/imgui/ImmediateGui.h"

#include <cstring>

namespace render {

namespace {

// A key that maps to None is dropped by PumpEvents, so a new key needs a case here before it can
// reach input or the GUI. Keys sharing a case cannot be told apart afterwards.
ui::KeyCode KeyOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return ui::KeyCode::Escape;
    case SDLK_BACKSPACE:
        return ui::KeyCode::Backspace;
    case SDLK_TAB:
        return ui::KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return ui::KeyCode::Return;
    case SDLK_UP:
        return ui::KeyCode::UpArrow;
    case SDLK_DOWN:
        return ui::KeyCode::DownArrow;
    case SDLK_BACKQUOTE:
        return ui::KeyCode::BackQuote;
    default:
        return ui::KeyCode::None;
    }
}

// SDL's buttons (1 left, 2 middle, 3 right) as Input's (0 left, 1 right, 2 middle); -1 for others.
int ButtonOf(uint8_t button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

Window::~Window()
{
    // Close tests each handle for null, so a window that never opened makes no SDL call here.
    Close();
}

bool Window::Open(const WindowOptions& options)
{
    // An open window stays as it is, and the new options are ignored.
    if (IsOpen()) {
        return true;
    }
    m_options = options;
    m_sdl = SdlLibrary::Load(m_lastError);
    if (m_sdl == nullptr) {
        return false;
    }
    // A successful start is paired with one QuitSubSystem: in the failed window branch below, or
    // in Close once a window exists.
    if (m_sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) {
        m_lastError = m_sdl->GetError();
        return false;
    }
    // SDL reads this hint when a texture is created, so it has to be set before Present makes one.
    m_sdl->SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // A window that fits the display: the logical size scaled down when the display is smaller.
    int width = options.width;
    int height = options.height;
    SDL_Rect usable;
    if (m_sdl->GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0 && height > usable.h) {
        // The width is worked out first because it needs the unscaled height. With 720x1280 and
        // 1040 usable rows, it becomes 720 * 1040 / 1280 = 585 and the height 1040.
        width = width * usable.h / height;
        height = usable.h;
    }
    m_window = m_sdl->CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags);
    if (m_window == nullptr) {
        m_lastError = m_sdl->GetError();
        // Close quits the subsystem only when there is a window, so this path has to do it itself.
        m_sdl->QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    const Uint32 sync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    m_renderer = m_sdl->CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | sync);
    if (m_renderer == nullptr) {
        m_renderer = m_sdl->CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (m_renderer == nullptr) {
        // Read before Close, whose own SDL calls could replace the message.
        m_lastError = m_sdl->GetError();
        Close();
        return false;
    }
    // From here SDL scales and letterboxes the drawing and reports mouse positions in logical
    // pixels, which is why PumpEvents uses them unconverted.
    m_sdl->RenderSetLogicalSize(m_renderer, options.width, options.height);
    engine::Screen::SetResolution(options.width, options.height);
    engine::Application::SetFocused(true);
    return true;
}

void Window::Close()
{
    // The texture belongs to the renderer and the renderer to the window, so they go in that
    // order; destroying the renderer first would free the texture under its handle.
    if (m_texture != nullptr) {
        m_sdl->DestroyTexture(m_texture);
        m_texture = nullptr;
    }
    if (m_renderer != nullptr) {
        m_sdl->DestroyRenderer(m_renderer);
        m_renderer = nullptr;
    }
    if (m_window != nullptr) {
        m_sdl->DestroyWindow(m_window);
        m_window = nullptr;
        m_sdl->QuitSubSystem(SDL_INIT_VIDEO);
    }
    // A later Open starts without a remembered texture size, minimised state or overlay finger.
    m_textureWidth = 0;
    m_textureHeight = 0;
    m_minimized = false;
    m_guiFinger = -1;
}

void Window::PumpEvents()
{
    if (!IsOpen()) {
        return;
    }
    const float height = static_cast<float>(m_options.height);
    // Flips y for ui::Input: with a height of 1280, SDL's y of 100 becomes 1180.
    const auto point = [height](float x, float y) { return engine::Vector2(x, height - y); };
    SDL_Event event;
    while (m_sdl->PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            engine::Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                engine::Application::Quit();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                engine::Application::SetFocused(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                engine::Application::SetFocused(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                m_minimized = true;
                engine::Application::SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                // SHOWN also arrives for a window that was never minimised, so the pause is lifted
                // only if minimising set it.
                if (m_minimized) {
                    m_minimized = false;
                    engine::Application::SetPaused(false);
                }
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. They are skipped here and below, or a
            // finger would count both as mouse and as touch.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                const auto x = static_cast<float>(event.motion.x);
                const auto y = static_cast<float>(event.motion.y);
                m_gui.Move({x, y});
                ui::Input::QueueMousePosition(point(x, y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && ButtonOf(event.button.button) >= 0) {
                const auto x = static_cast<float>(event.button.x);
                const auto y = static_cast<float>(event.button.y);
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                bool taken = false;
                // Only the left button is offered to the overlay; right and middle go straight to
                // input.
                if (event.button.button == SDL_BUTTON_LEFT) {
                    taken = down ? m_gui.Press({x, y}) : m_gui.Release({x, y});
                }
                // Queued before the button, so the click follows its own position, and queued even
                // when the overlay takes the press.
                ui::Input::QueueMousePosition(point(x, y));
                if (!taken) {
                    ui::Input::QueueMouseButton(ButtonOf(event.button.button), down);
                }
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports both axes with the opposite sign; multiplying by -1
                // restores the usual direction.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                const engine::Vector2 delta{event.wheel.preciseX * flip, event.wheel.preciseY * flip};
                if (!m_gui.Wheel(delta)) {
                    ui::Input::QueueScroll(delta);
                }
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The renderer has already normalised touch points over the letterboxed logical area.
            const float x = event.tfinger.x * static_cast<float>(m_options.width);
            // Touch positions run from 0 to 1: at a height of 1280, 0.25 gives 320 for the
            // overlay, which point() turns into 960 for ui::Input.
            const float y = event.tfinger.y * static_cast<float>(m_options.height);
            const auto finger = static_cast<int64_t>(event.tfinger.fingerId);
            // The overlay follows one finger: the one whose touch it took.
            if (event.type == SDL_FINGERDOWN && m_guiFinger < 0 && m_gui.Press({x, y})) {
                m_guiFinger = finger;
                break;
            }
            // Motion and release of the overlay's finger go to the overlay alone, wherever it
            // moves; lifting it lets a later touch be taken.
            if (finger == m_guiFinger) {
                if (event.type == SDL_FINGERUP) {
                    m_gui.Release({x, y});
                    m_guiFinger = -1;
                } else {
                    m_gui.Move({x, y});
                }
                break;
            }
            // Reached by fingers the overlay does not hold, including one that lands while it
            // follows another.
            const ui::TouchPhase phase = event.type == SDL_FINGERDOWN ? ui::TouchPhase::Began
                                         : event.type == SDL_FINGERUP ? ui::TouchPhase::Ended
                                                                      : ui::TouchPhase::Moved;
            ui::Input::QueueTouch(static_cast<int32_t>(event.tfinger.fingerId), phase, point(x, y));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const ui::KeyCode key = KeyOf(event.key.keysym.sym);
            // Auto-repeat is dropped, so a held key gives one key-down until it is released.
            if (key == ui::KeyCode::None || (event.type == SDL_KEYDOWN && event.key.repeat != 0)) {
                break;
            }
            ui::Input::QueueKey(key, event.type == SDL_KEYDOWN);
            if (event.type == SDL_KEYDOWN) {
                ui::ImmediateGui::QueueKeyDown(key);
            } else {
                ui::ImmediateGui::QueueKeyUp(key);
            }
            break;
        }
        case SDL_TEXTINPUT:
            // Typed characters come by this event rather than by key: a letter key maps to None
            // above, yet its text still arrives here.
            ui::ImmediateGui::QueueText(event.text.text);
            break;
        default:
            break;
        }
    }
    // Runs once per pump, after the last event, even if none came.
    m_gui.Flush();
}

void Window::Present(const Rasterizer& frame)
{
    if (!IsOpen() || frame.width() <= 0 || frame.height() <= 0) {
        return;
    }
    // The texture is reused while the frame size stays the same. After a failed creation it is
    // null, so the next Present tries again despite the stored size.
    if (m_texture == nullptr || m_textureWidth != frame.width() || m_textureHeight != frame.height()) {
        if (m_texture != nullptr) {
            m_sdl->DestroyTexture(m_texture);
        }
        m_texture = m_sdl->CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                         frame.height());
        m_textureWidth = frame.width();
        m_textureHeight = frame.height();
        if (m_texture == nullptr) {
            m_lastError = m_sdl->GetError();
            return;
        }
    }
    void* pixels = nullptr;
    int pitch = 0;
    // If the lock fails, the copy is skipped and the texture is drawn with what it holds.
    if (m_sdl->LockTexture(m_texture, nullptr, &pixels, &pitch) == 0) {
        // Frames keep the bottom row first; the window shows the top row first.
        const auto rowBytes = static_cast<std::size_t>(frame.width()) * 4;
        const uint8_t* source = frame.pixels().data();
        // Copied row by row, both to reverse the order and because pitch may be larger than
        // rowBytes. For 720x1280, row 0 of the texture takes frame row 1279, 2880 bytes.
        for (int y = 0; y < frame.height(); ++y) {
            std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                        source + static_cast<std::size_t>(frame.height() - 1 - y) * rowBytes, rowBytes);
        }
        m_sdl->UnlockTexture(m_texture);
    }
    // Clears the whole window to black, including the letterbox bars that the copy does not cover.
    m_sdl->SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    m_sdl->RenderClear(m_renderer);
    m_sdl->RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    m_sdl->RenderPresent(m_renderer);
}

} // namespace render
