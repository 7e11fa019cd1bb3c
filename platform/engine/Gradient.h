#pragma once
// A colour ramp over [0, 1]: colour keys give r, g, b and alpha keys give a, each kept sorted by time and
// evaluated on its own. Between two keys Blend mixes them linearly and Fixed takes the right-hand key
// (so the colour changes in steps at each key's time); before the first key and after the last the end
// key holds. A new gradient is opaque white (one white key and one alpha key of 1 at each end).

#include "platform/engine/GradientAlphaKey.h"
#include "platform/engine/GradientColorKey.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/math/Color.h"

#include <vector>

namespace engine {

enum class GradientMode
{
    Blend = 0,
    Fixed = 1
};

class Gradient
{
public:
    // At most this many keys of each kind are kept; further ones are dropped.
    static constexpr std::size_t kMaxKeys = 8;

    Gradient();

    // The colour at time (clamped to [0, 1]).
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& colorKeys() const noexcept { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const noexcept { return m_alphaKeys; }
    // Replaces both key lists (sorted by time, cut to kMaxKeys each). An empty list reads as white or as
    // an alpha of 1.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    GradientMode mode() const noexcept { return m_mode; }
    void SetMode(GradientMode mode) noexcept { m_mode = mode; }

    bool operator==(const Gradient&) const = default;

    static void DescribeFields(RecordBuilder<Gradient>& record)
    {
        record.Field("colorKeys", &Gradient::m_colorKeys)
            .Field("alphaKeys", &Gradient::m_alphaKeys)
            .Field("mode", &Gradient::m_mode)
            .AfterSet(&Gradient::Normalize);
    }

private:
    void Normalize();

    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
    GradientMode m_mode = GradientMode::Blend;
};

} // namespace engine
