#pragma once
// A keyframe curve: keys kept sorted by time, evaluated between neighbouring keys by cubic Hermite
// interpolation of their values and tangents (the out-tangent of the left key, the in-tangent of the right
// one, both scaled by the gap between them). Before the first key and after the last the wrap modes
// decide: Loop repeats the keyed span, PingPong runs it back and forth, anything else holds the end value.
// An empty curve evaluates to 0 and a one-key curve to that key's value.

#include "platform/engine/Keyframe.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/WrapMode.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

class AnimationCurve
{
public:
    AnimationCurve() = default;
    // The keys in any order; they are sorted by time (keys of equal time keep their given order).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd); equal times give a constant.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve with flat ends between the same two points.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The value everywhere between the two times.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The curve's value at time.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const noexcept { return m_keys; }
    // Replaces every key (sorted as by the constructor).
    void SetKeys(std::vector<Keyframe> keys);
    int length() const noexcept { return static_cast<int>(m_keys.size()); }
    // Throws IndexOutOfRangeException outside [0, length).
    const Keyframe& operator[](int index) const;

    // Inserts key at its place by time and returns its index; -1 (and no change) when a key already has
    // exactly that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces the key at index (its time may move it) and returns its new index; -1 when another key has
    // the new time. Throws IndexOutOfRangeException for a bad index.
    int MoveKey(int index, Keyframe key);
    // Throws IndexOutOfRangeException for a bad index.
    void RemoveKey(int index);

    WrapMode preWrapMode() const noexcept { return m_preWrapMode; }
    void SetPreWrapMode(WrapMode mode) noexcept { m_preWrapMode = mode; }
    WrapMode postWrapMode() const noexcept { return m_postWrapMode; }
    void SetPostWrapMode(WrapMode mode) noexcept { m_postWrapMode = mode; }

    bool operator==(const AnimationCurve&) const = default;

    // The serialized form: the keys and the two wrap modes (keys are sorted once set).
    static void DescribeFields(RecordBuilder<AnimationCurve>& record)
    {
        record.Field("keys", &AnimationCurve::m_keys)
            .Field("preWrapMode", &AnimationCurve::m_preWrapMode)
            .Field("postWrapMode", &AnimationCurve::m_postWrapMode)
            .AfterSet(&AnimationCurve::SortKeys);
    }

private:
    void SortKeys();
    // Time mapped into the keyed span by the wrap mode of the side it lies on.
    float WrapTime(float time) const;
    std::size_t SegmentOf(float time) const;

    std::vector<Keyframe> m_keys;
    WrapMode m_preWrapMode = WrapMode::ClampForever;
    WrapMode m_postWrapMode = WrapMode::ClampForever;
};

} // namespace engine
