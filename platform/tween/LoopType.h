#pragma once

namespace tween {

// How a tween with several loops plays them: Restart runs every loop from the start; Yoyo runs the odd
// loops (the second, fourth, ...) backwards, from the end to the start.
enum class LoopType
{
    Restart = 0,
    Yoyo = 1,
};

} // namespace tween
