/*
 * Keeps a list of animations with unique names, which lookups scan in order. Adding one first
 * raises a negative duration to 0 and sorts the events, so a playback copied from the set starts
 * from ordered data.
 */
#include "platform/anim/SkeletalAnimationSet.h"

#include "platform/engine/ObjectTable.h"

#include <algorithm>

namespace engine {

SkeletalAnimationSet::SkeletalAnimationSet(std::string name) : Object(std::move(name)) {}

SkeletalAnimationSet* SkeletalAnimationSet::Create(std::string name)
{
    auto* data = new SkeletalAnimationSet(std::move(name));
    ObjectTable::Instance().Adopt(*data);
    return data;
}

void SkeletalAnimationSet::AddAnimation(SkeletalAnimation animation)
{
    animation.duration = std::max(animation.duration, 0.0f);
    // Stable, so events with the same time keep the order in which they were given.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const SkeletalEvent& a, const SkeletalEvent& b) { return a.time < b.time; });
    for (SkeletalAnimation& existing : m_animations) {
        if (existing.name == animation.name) {
            // Assigning in place keeps the animation's position in the list.
            existing = std::move(animation);
            return;
        }
    }
    // Growing the vector may move its elements, so a pointer from FindAnimation must not be kept
    // across an add.
    m_animations.push_back(std::move(animation));
}

const SkeletalAnimation* SkeletalAnimationSet::FindAnimation(std::string_view name) const
{
    for (const SkeletalAnimation& animation : m_animations) {
        if (animation.name == name) {
            return &animation;
        }
    }
    return nullptr;
}

} // namespace engine
