/*
 * Keeps the screen figures in one in-process record that the getters read and the setters
 * overwrite, without range checks and without touching a display. Each accessor goes through
 * State(), so a change shows in the next read. There is no locking, hence the main-thread rule.
 */
#include "platform/engine/Screen.h"

namespace engine {

namespace {

constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;
constexpr float kDefaultDpi = 420.0f;

struct ScreenState
{
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    float dpi = kDefaultDpi;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight)};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int sleepTimeout = SleepTimeout::SystemSetting;
    bool fullScreen = false;
};

// Built on the first call, so it is ready even for code that runs during static initialization.
ScreenState& State() noexcept
{
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width() noexcept
{
    return State().width;
}

int Screen::height() noexcept
{
    return State().height;
}

void Screen::SetResolution(int width, int height) noexcept
{
    ScreenState& state = State();
    state.width = width;
    state.height = height;
    // Replaces an area set earlier, so SetSafeArea has to come after this call; 1920 x 1080 gives
    // (0, 0, 1920, 1080).
    state.safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

bool Screen::fullScreen() noexcept
{
    return State().fullScreen;
}

void Screen::SetFullScreen(bool fullScreen) noexcept
{
    State().fullScreen = fullScreen;
}

float Screen::dpi() noexcept
{
    return State().dpi;
}

void Screen::SetDpi(float dpi) noexcept
{
    State().dpi = dpi;
}

Rect Screen::safeArea() noexcept
{
    return State().safeArea;
}

void Screen::SetSafeArea(const Rect& area) noexcept
{
    State().safeArea = area;
}

ScreenOrientation Screen::orientation() noexcept
{
    return State().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) noexcept
{
    State().orientation = orientation;
}

int Screen::sleepTimeout() noexcept
{
    return State().sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) noexcept
{
    State().sleepTimeout = timeout;
}

void Screen::Reset() noexcept
{
    // Assigning a fresh record restores each field from its own initializer.
    State() = ScreenState{};
}

} // namespace engine
