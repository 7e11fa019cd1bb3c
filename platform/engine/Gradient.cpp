/*
 * Reads a colour off two sorted key lists, one for r, g and b and one for a, sampled separately
 * and then joined. SetKeys passes through Normalize, which is also the record's after-set step, so
 * Evaluate relies on the order without checking it.
 */
#include "platform/engine/Gradient.h"

#include "platform/engine/math/Mathf.h"

#include <algorithm>

namespace engine {

namespace {

// The value of a sorted key list at time: each key gives `get(key)`, a float or a colour.
template <class Key, class Get> auto Sample(const std::vector<Key>& keys, float time, GradientMode mode, Get get)
{
    if (time <= keys.front().time) {
        return get(keys.front());
    }
    if (time >= keys.back().time) {
        return get(keys.back());
    }
    // The end checks leave time strictly between the first and last key, so the search stops in
    // range. Keys at 0, 0.5 and 1 with time 0.75 give right = 2 and t = 0.5.
    std::size_t right = 1;
    while (keys[right].time < time) {
        ++right;
    }
    const Key& a = keys[right - 1];
    const Key& b = keys[right];
    if (mode == GradientMode::Fixed || b.time <= a.time) {
        return get(b);
    }
    const float t = (time - a.time) / (b.time - a.time);
    return get(a) + (get(b) - get(a)) * t;
}

template <class Key> void SortAndCut(std::vector<Key>& keys)
{
    // Sorting before the cut keeps the earliest keys, whatever order they came in; keys with equal
    // times stay in the given order.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    if (keys.size() > Gradient::kMaxKeys) {
        keys.resize(Gradient::kMaxKeys);
    }
}

} // namespace

Gradient::Gradient()
    : m_colorKeys{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, m_alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}}
{
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
    Normalize();
}

void Gradient::Normalize()
{
    SortAndCut(m_colorKeys);
    SortAndCut(m_alphaKeys);
}

Color Gradient::Evaluate(float time) const
{
    time = Mathf::Clamp01(time);
    Color result = Color::white();
    if (!m_colorKeys.empty()) {
        result = Sample(m_colorKeys, time, m_mode, [](const GradientColorKey& key) { return key.color; });
    }
    // Overwrites the alpha that the colour keys brought along.
    result.a = m_alphaKeys.empty()
                   ? 1.0f
                   : Sample(m_alphaKeys, time, m_mode, [](const GradientAlphaKey& key) { return key.alpha; });
    return result;
}

} // namespace engine
