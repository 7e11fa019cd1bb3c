#pragma once
// The engine's shared generator: xorshift128 over four 32-bit words, seeded from the clock when first
// used. Main thread only. Sequences are deterministic per seed or per saved state, nothing more.

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>

namespace engine {

class Random
{
public:
    Random() = delete;

    // The whole generator state; saving and restoring it replays the same draws.
    struct State
    {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;
        friend constexpr bool operator==(const State&, const State&) = default;
    };

    // Restarts the sequence from seed: equal seeds give equal sequences.
    static void InitState(std::int32_t seed);
    static State state();
    static void SetState(State value);

    // Uniform in [min, max); min == max gives min; min > max gives a value in (max, min].
    static std::int32_t Range(std::int32_t min, std::int32_t max);
    // Uniform between min and max, both ends included, in either order.
    static float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    static float value();
    // A point inside or on the circle of radius 1, uniform over its area.
    static Vector2 insideUnitCircle();
    // A point inside or on the sphere of radius 1, uniform over its volume.
    static Vector3 insideUnitSphere();
    // A point on the sphere of radius 1, uniform over its surface.
    static Vector3 onUnitSphere();
    // A uniformly distributed rotation.
    static Quaternion rotation();
    // An opaque colour of uniform hue, saturation and value.
    static Color ColorHSV();

private:
    static std::uint32_t NextUInt();
};

} // namespace engine
