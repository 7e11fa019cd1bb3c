/*
 * Builds clips, hands them to the object table, and keeps each clip's events in ascending time
 * order, whether they arrive singly or as a whole list.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/engine/ObjectTable.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode, float frameRate)
    : Object(std::move(name)), m_length(length > 0.0f ? length : 0.0f), m_frameRate(frameRate), m_wrapMode(wrapMode)
{
}

AnimationClip* AnimationClip::Create(std::string name, float length, WrapMode wrapMode, float frameRate)
{
    auto* clip = new AnimationClip(std::move(name), length, wrapMode, frameRate);
    ObjectTable::Instance().Adopt(*clip);
    return clip;
}

void AnimationClip::AddEvent(AnimationEvent event)
{
    // upper_bound finds the first later event, so equal times keep insertion order: adding 1.0 to
    // 0.5, 1.0, 2.0 puts it at index 2.
    const auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                                     [](float time, const AnimationEvent& e) { return time < e.time; });
    m_events.insert(at, std::move(event));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events)
{
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    m_events = std::move(events);
}

} // namespace engine
