/*
 * Measures the main camera's view in world units and serves edges, sizes, random points and point
 * tests from one cached snapshot. The accessors go through Get, which recomputes until Compute
 * finds a main camera and then keeps those values for good. Later resizes or camera moves are
 * therefore not reflected.
 */
#include "vantel/utils/ScreenUtils.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/math/Vector3.h"
#include "platform/graphics/Camera.h"

namespace QX::Vantel::Utils {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

struct Values
{
    // Stays false while there is no main camera, which makes Get try again on the next call.
    bool computed = false;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    float ratio = 0.0f;
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    float minXFitAll = 0.0f;
    float maxXFitAll = 0.0f;
    float minXSeeAll = 0.0f;
    float maxXSeeAll = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float diagonal = 0.0f;
    float halfDiagonal = 0.0f;
};

Values Compute()
{
    Values v;
    v.screenWidth = engine::Screen::width();
    v.screenHeight = engine::Screen::height();
    v.ratio = static_cast<float>(v.screenWidth) / static_cast<float>(v.screenHeight);
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        // Get retries on each access until a camera exists, so without this flag the warning would
        // flood the log.
        static bool warned = false;
        if (!warned) {
            engine::Debug::LogWarning("ScreenUtils: no main camera, the screen's world extents read 0 for now.");
            warned = true;
        }
        return v;
    }
    const Vector3 bottomLeft = camera->ScreenToWorldPoint(Vector3(0.0f, 0.0f, 0.0f));
    const Vector3 topRight = camera->ScreenToWorldPoint(
        Vector3(static_cast<float>(v.screenWidth), static_cast<float>(v.screenHeight), 0.0f));
    v.minX = bottomLeft.x;
    v.minY = bottomLeft.y;
    v.maxX = topRight.x;
    v.maxY = topRight.y;
    // Target aspect ratios: 16:9 and 4:3 for landscape, 3:4 and 9:16 for portrait. A square
    // screen, ratio exactly 1, takes the portrait pair.
    const float fitAll = v.ratio > 1.0f ? 1.7777778f : 0.75f;
    const float seeAll = v.ratio > 1.0f ? 1.3333334f : 0.5625f;
    // Dividing by the ratio and multiplying by the target rescales the edge about world x = 0.
    // With ratio 2 and maxX 10, maxXFitAll is 10 / 2 * 1.78, about 8.89, and maxXSeeAll about
    // 6.67.
    v.minXFitAll = v.minX / v.ratio * fitAll;
    v.maxXFitAll = v.maxX / v.ratio * fitAll;
    v.minXSeeAll = v.minX / v.ratio * seeAll;
    v.maxXSeeAll = v.maxX / v.ratio * seeAll;
    v.width = v.maxX - v.minX;
    v.height = v.maxY - v.minY;
    v.diagonal = Vector2(v.width, v.height).magnitude();
    v.halfDiagonal = v.diagonal * 0.5f;
    v.computed = true;
    return v;
}

const Values& Get()
{
    static Values values;
    if (!values.computed) {
        values = Compute();
    }
    return values;
}

} // namespace

// Takes the snapshot at a moment the caller chooses; otherwise the first accessor call decides
// when the camera is measured.
void ScreenUtils::Init()
{
    (void)Get();
}

int32_t ScreenUtils::initScreenWidth()
{
    return Get().screenWidth;
}

int32_t ScreenUtils::initScreenHeight()
{
    return Get().screenHeight;
}

float ScreenUtils::ratio()
{
    return Get().ratio;
}

float ScreenUtils::minX()
{
    return Get().minX;
}

float ScreenUtils::minY()
{
    return Get().minY;
}

float ScreenUtils::maxX()
{
    return Get().maxX;
}

float ScreenUtils::maxY()
{
    return Get().maxY;
}

float ScreenUtils::minXFitAll()
{
    return Get().minXFitAll;
}

float ScreenUtils::maxXFitAll()
{
    return Get().maxXFitAll;
}

float ScreenUtils::minXSeeAll()
{
    return Get().minXSeeAll;
}

float ScreenUtils::maxXSeeAll()
{
    return Get().maxXSeeAll;
}

float ScreenUtils::width()
{
    return Get().width;
}

float ScreenUtils::height()
{
    return Get().height;
}

float ScreenUtils::diagonal()
{
    return Get().diagonal;
}

float ScreenUtils::halfDiagonal()
{
    return Get().halfDiagonal;
}

// Until a main camera has been found the extents are 0, so the point is (0, 0).
Vector2 ScreenUtils::randomPosition()
{
    const Values& v = Get();
    const float x = engine::Random::Range(v.minX, v.maxX);
    const float y = engine::Random::Range(v.minY, v.maxY);
    return Vector2(x, y);
}

Vector2 ScreenUtils::randomPositionFitAll()
{
    const Values& v = Get();
    const float x = engine::Random::Range(v.minXFitAll, v.maxXFitAll);
    const float y = engine::Random::Range(v.minY, v.maxY);
    return Vector2(x, y);
}

Vector2 ScreenUtils::randomPositionSeeAll()
{
    const Values& v = Get();
    const float x = engine::Random::Range(v.minXSeeAll, v.maxXSeeAll);
    const float y = engine::Random::Range(v.minY, v.maxY);
    return Vector2(x, y);
}

float ScreenUtils::GetProportionalY(float prop)
{
    const Values& v = Get();
    // Maps -1 to the bottom edge, 0 to the middle and 1 to the top. With minY -5 and height 10, a
    // prop of 0.5 gives -5 + 1.5 * 10 * 0.5 = 2.5, and a prop of 3 is clamped to give 5.
    return v.minY + (Mathf::Clamp(prop, -1.0f, 1.0f) + 1.0f) * v.height * 0.5f;
}

bool ScreenUtils::IsWithinScreen(Vector2 point)
{
    const Values& v = Get();
    // Points exactly on an edge count as inside.
    return v.minX <= point.x && point.x <= v.maxX && v.minY <= point.y && point.y <= v.maxY;
}

} // namespace QX::Vantel::Utils
