#pragma once

namespace tween {

// The shape of a path through its waypoints: straight segments, or a Catmull-Rom spline that passes
// through every waypoint.
enum class PathType
{
    Linear = 0,
    CatmullRom = 1,
};

} // namespace tween
