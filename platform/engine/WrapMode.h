#pragma once

namespace engine {

// What a clip does at its end.
enum class WrapMode
{
    // The owner's setting (for a clip: Once).
    Default = 0,
    // Stops at the end and goes back to the start.
    Once = 1,
    // Starts again from the beginning.
    Loop = 2,
    // Runs back and forth.
    PingPong = 4,
    // Stays at the end, still playing.
    ClampForever = 8
};

} // namespace engine
