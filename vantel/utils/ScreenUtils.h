#pragma once
// The screen's extents in world units, through the main camera at distance 0 from it. The values are
// computed on first use and then kept: they do not follow later changes of resolution, orientation or
// camera. While no main camera exists the world values read 0 (a warning is logged the first time) and the
// computation is tried again on the next use.

#include "platform/engine/math/Vector2.h"

#include <cstdint>

namespace QX::Vantel::Utils {

class ScreenUtils
{
public:
    ScreenUtils() = delete;

    // Computes the values now when that has not happened yet.
    static void Init();

    // Screen size in pixels at the time of the computation, and width / height.
    static int32_t initScreenWidth();
    static int32_t initScreenHeight();
    static float ratio();
    // World x and y of the screen's bottom-left and top-right corners.
    static float minX();
    static float minY();
    static float maxX();
    static float maxY();
    // The x range a 16:9 frame (3:4 in portrait) of the screen's height would span.
    static float minXFitAll();
    static float maxXFitAll();
    // The x range a 4:3 frame (9:16 in portrait) of the screen's height would span.
    static float minXSeeAll();
    static float maxXSeeAll();
    static float width();
    static float height();
    static float diagonal();
    static float halfDiagonal();

    // A uniform point of the screen (x in the fit-all or see-all range for the other two), x drawn first
    // from the shared generator.
    static engine::Vector2 randomPosition();
    static engine::Vector2 randomPositionFitAll();
    static engine::Vector2 randomPositionSeeAll();
    // The world y at prop of the way from the bottom (-1) through the middle (0) to the top (1); prop is
    // clamped to [-1, 1].
    static float GetProportionalY(float prop);
    // Whether the point lies on the screen, edges included.
    static bool IsWithinScreen(engine::Vector2 point);
};

} // namespace QX::Vantel::Utils
