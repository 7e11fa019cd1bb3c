#pragma once
// What a player does in the game's window, as SDL events pushed for the window to read at the next Render
// point. Sent for no window in particular, events keep their coordinates as logical pixels, counted from
// the top left as the window counts them.

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace render::testing {

// Windows open on the display when there is one (under Xvfb, say) and otherwise on SDL's dummy driver.
inline void UseDummyVideoWithoutDisplay()
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
}

// A left-button press or release, or a move with the left button held.
inline void PushMouse(Uint32 type, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// A press and release at one point.
inline void PushClick(int x, int y)
{
    PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    PushMouse(SDL_MOUSEBUTTONUP, x, y);
}

// A turn of the wheel, positive away from the player.
inline void PushWheel(float y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = static_cast<Sint32>(y);
    event.wheel.preciseY = y;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
}

inline void PushText(const char* text)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    SDL_PushEvent(&event);
}

} // namespace render::testing
