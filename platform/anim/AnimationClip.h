#pragma once
// The timing of one animation: its length, whether it loops, and the events it raises on the way. The
// animated values themselves are not modelled: nothing is drawn.

#include "platform/anim/AnimationEvent.h"
#include "platform/engine/WrapMode.h"
#include "platform/engine/Object.h"

#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class AnimationClip final : public Object
{
public:
    // A new clip owned by the engine until Object::Destroy. A negative length counts as 0.
    static AnimationClip* Create(std::string name, float length, WrapMode wrapMode = WrapMode::Once,
                                 float frameRate = 60.0f);

    // Seconds.
    float length() const noexcept { return m_length; }
    void SetLength(float seconds) noexcept { m_length = seconds > 0.0f ? seconds : 0.0f; }
    float frameRate() const noexcept { return m_frameRate; }
    void SetFrameRate(float rate) noexcept { m_frameRate = rate; }
    WrapMode wrapMode() const noexcept { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) noexcept { m_wrapMode = mode; }
    // Loop and PingPong clips repeat.
    bool isLooping() const noexcept { return m_wrapMode == WrapMode::Loop || m_wrapMode == WrapMode::PingPong; }

    // Sorted by time; events of the same time keep the order they were added in.
    const std::vector<AnimationEvent>& events() const noexcept { return m_events; }
    void AddEvent(AnimationEvent event);
    void SetEvents(std::vector<AnimationEvent> events);

    // The type's entry in the registry (see RegisterAnimTypes).
    static void RegisterType(TypeRegistry& registry);

private:
    AnimationClip(std::string name, float length, WrapMode wrapMode, float frameRate);

    float m_length;
    float m_frameRate;
    WrapMode m_wrapMode;
    std::vector<AnimationEvent> m_events;
};

} // namespace engine
