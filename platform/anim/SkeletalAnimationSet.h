#pragma once
// What a skeletal-animation player needs to know of a skeleton: its animations by name, each with its
// duration and the named events it raises at its times. Bones and attachments are not modelled.

#include "platform/engine/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry;

struct SkeletalEvent
{
    // Seconds into the animation.
    float time = 0.0f;
    std::string name;
    int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct SkeletalAnimation
{
    std::string name;
    // Seconds of one pass.
    float duration = 0.0f;
    // Sorted by time.
    std::vector<SkeletalEvent> events;
};

class SkeletalAnimationSet final : public Object
{
public:
    // A new, empty set owned by the engine until Object::Destroy.
    static SkeletalAnimationSet* Create(std::string name = "");

    const std::vector<SkeletalAnimation>& animations() const noexcept { return m_animations; }
    // Adds (or replaces) an animation; its events are sorted by time. A negative duration counts as 0.
    void AddAnimation(SkeletalAnimation animation);
    // Null when there is no animation of that name.
    const SkeletalAnimation* FindAnimation(std::string_view name) const;

    // The type's entry in the registry (see RegisterAnimTypes).
    static void RegisterType(TypeRegistry& registry);

private:
    explicit SkeletalAnimationSet(std::string name);

    std::vector<SkeletalAnimation> m_animations;
};

} // namespace engine
