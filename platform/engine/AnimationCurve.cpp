/*
 * Keeps keyframes sorted by time and evaluates the curve between them. Constructors and SetKeys
 * sort the keys, while AddKey and MoveKey insert at the right place; the binary searches and the
 * wrapping depend on that order. Evaluate first maps the time into the keyed span, then finds the
 * segment around it and blends that segment's two keys.
 */
#include "platform/engine/AnimationCurve.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

[[noreturn]] void ThrowBadIndex()
{
    throw base::IndexOutOfRangeException("Index out of bounds.");
}

bool ByTime(const Keyframe& a, const Keyframe& b)
{
    return a.time < b.time;
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : m_keys(keys)
{
    SortKeys();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys))
{
    SortKeys();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Equal times would divide by zero in the slope, so a single key stands for the constant.
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    // Using the line's own slope at both ends makes the cubic collapse to a straight line: from
    // (0, 0) to (2, 10) both inner tangents are 5.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return Linear(timeStart, value, timeEnd, value);
}

void AnimationCurve::SortKeys()
{
    // Keys of equal time can enter through the constructors or SetKeys, though AddKey refuses
    // them; a stable sort keeps their order predictable.
    std::stable_sort(m_keys.begin(), m_keys.end(), ByTime);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys)
{
    m_keys = std::move(keys);
    SortKeys();
}

const Keyframe& AnimationCurve::operator[](int index) const
{
    if (index < 0 || index >= length()) {
        ThrowBadIndex();
    }
    return m_keys[static_cast<std::size_t>(index)];
}

int AnimationCurve::AddKey(Keyframe key)
{
    // Finds the first key not earlier than the new one, which is both the insertion place and the
    // only place where an equal time needs checking.
    const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key, ByTime);
    if (at != m_keys.end() && at->time == key.time) {
        return -1;
    }
    const auto inserted = m_keys.insert(at, key);
    return static_cast<int>(inserted - m_keys.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key)
{
    if (index < 0 || index >= length()) {
        ThrowBadIndex();
    }
    // Looking for a clash before erasing leaves the curve untouched when the move is refused. With
    // keys at 0, 1 and 2, moving index 0 to time 1.5 erases it, then inserts between the others
    // and returns 1.
    for (int i = 0; i < length(); ++i) {
        if (i != index && m_keys[static_cast<std::size_t>(i)].time == key.time) {
            return -1;
        }
    }
    m_keys.erase(m_keys.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index)
{
    if (index < 0 || index >= length()) {
        ThrowBadIndex();
    }
    m_keys.erase(m_keys.begin() + index);
}

float AnimationCurve::WrapTime(float time) const
{
    const float first = m_keys.front().time;
    const float last = m_keys.back().time;
    const float span = last - first;
    const WrapMode mode = time < first ? m_preWrapMode : m_postWrapMode;
    // A time inside the span is not wrapped, the last key's time included; otherwise Loop would
    // turn that end into the start and lose the last value.
    if (span <= 0.0f || (time >= first && time <= last)) {
        return time;
    }
    // With keys from 1 to 3 and time 4.5, the offset is 3.5 and the span 2: Loop gives 1 + 1.5 =
    // 2.5, PingPong 1 + 0.5 = 1.5, and clamping 3.
    switch (mode) {
    case WrapMode::Loop:
        return first + Mathf::Repeat(time - first, span);
    case WrapMode::PingPong:
        return first + Mathf::PingPong(time - first, span);
    default:
        return Mathf::Clamp(time, first, last);
    }
}

// Needs at least two keys, which Evaluate ensures. With keys at 0, 1 and 2, time 0.5 gives segment
// 0 and time 1 gives segment 1, since a key's own time belongs to the segment on its right.
std::size_t AnimationCurve::SegmentOf(float time) const
{
    // The last key at or before time; the search starts after the first key so a segment always has a
    // right neighbour.
    const auto after = std::upper_bound(m_keys.begin() + 1, m_keys.end() - 1, time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    return static_cast<std::size_t>(after - m_keys.begin()) - 1;
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_keys.empty()) {
        return 0.0f;
    }
    if (m_keys.size() == 1) {
        return m_keys.front().value;
    }
    time = WrapTime(time);
    if (time <= m_keys.front().time) {
        return m_keys.front().value;
    }
    if (time >= m_keys.back().time) {
        return m_keys.back().value;
    }
    const std::size_t i = SegmentOf(time);
    const Keyframe& left = m_keys[i];
    const Keyframe& right = m_keys[i + 1];
    const float gap = right.time - left.time;
    if (gap <= 0.0f) {
        return right.value;
    }
    // An infinite tangent marks a step: the left value holds until the right key is reached. The
    // formula below would yield infinity or NaN instead.
    if (std::isinf(left.outTangent) || std::isinf(right.inTangent)) {
        return left.value;
    }
    // s runs from 0 to 1 across the segment. Tangents are slopes per unit of time, so the sum
    // below multiplies them by the gap. With flat tangents and values 0 and 1, s = 0.25 gives
    // 0.15625.
    const float s = (time - left.time) / gap;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * left.value + h10 * gap * left.outTangent + h01 * right.value + h11 * gap * right.inTangent;
}

} // namespace engine
