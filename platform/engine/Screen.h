#pragma once
// The screen the game draws on. Headless, it reports a portrait phone screen; the window (or a test) sets
// the real figures. Main thread only.

#include "platform/engine/SleepTimeout.h"
#include "platform/engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation
{
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

class Screen
{
public:
    Screen() = delete;

    // Pixels; 1080 x 1920 until the window says otherwise.
    static int width() noexcept;
    static int height() noexcept;
    // Also resets the safe area to the whole screen.
    static void SetResolution(int width, int height) noexcept;

    // Whether the game fills the display; false by default (headless there is nothing to fill).
    static bool fullScreen() noexcept;
    static void SetFullScreen(bool fullScreen) noexcept;

    // Dots per inch; 420 by default.
    static float dpi() noexcept;
    static void SetDpi(float dpi) noexcept;

    // The part of the screen not covered by notches or rounded corners, in pixels from the bottom left;
    // the whole screen by default.
    static Rect safeArea() noexcept;
    static void SetSafeArea(const Rect& area) noexcept;

    static ScreenOrientation orientation() noexcept;
    static void SetOrientation(ScreenOrientation orientation) noexcept;

    // Seconds of inactivity before the screen dims, or SleepTimeout::NeverSleep / SystemSetting (the
    // default).
    static int sleepTimeout() noexcept;
    static void SetSleepTimeout(int timeout) noexcept;

    // Tests: back to the defaults.
    static void Reset() noexcept;
};

} // namespace engine
