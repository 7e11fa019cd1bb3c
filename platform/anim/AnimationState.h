#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/engine/WrapMode.h"
#include "platform/engine/Ref.h"

#include <string>

namespace engine {

// One clip of a legacy Animation, with its own play position. Owned by the Animation; valid until its
// clip is removed or the Animation is destroyed.
class AnimationState
{
public:
    AnimationState(std::string name, AnimationClip* clip) : m_name(std::move(name)), m_clip(clip) {}

    const std::string& name() const noexcept { return m_name; }
    AnimationClip* clip() const noexcept { return m_clip.get(); }
    // Seconds of the clip's length; 0 once the clip is gone.
    float length() const noexcept { return m_clip ? m_clip->length() : 0.0f; }

    // Seconds into the clip; it grows past the length with Loop (each pass counts) and PingPong.
    float time() const noexcept { return m_time; }
    void SetTime(float seconds) noexcept { m_time = seconds; }
    float normalizedTime() const noexcept { return length() > 0.0f ? m_time / length() : 0.0f; }
    void SetNormalizedTime(float value) noexcept { m_time = value * length(); }
    float speed() const noexcept { return m_speed; }
    void SetSpeed(float speed) noexcept { m_speed = speed; }
    // Default takes the Animation's wrap mode, and then the clip's.
    WrapMode wrapMode() const noexcept { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) noexcept { m_wrapMode = mode; }
    // Playing.
    bool enabled() const noexcept { return m_enabled; }
    void SetEnabled(bool enabled) noexcept { m_enabled = enabled; }
    float weight() const noexcept { return m_weight; }
    void SetWeight(float weight) noexcept { m_weight = weight; }
    int layer() const noexcept { return m_layer; }
    void SetLayer(int layer) noexcept { m_layer = layer; }

private:
    friend class Animation;

    std::string m_name;
    Ref<AnimationClip> m_clip;
    float m_time = 0.0f;
    float m_speed = 1.0f;
    WrapMode m_wrapMode = WrapMode::Default;
    bool m_enabled = false;
    float m_weight = 0.0f;
    int m_layer = 0;
    // A cross-fade moving the weight toward fadeTarget at fadeSpeed per second; 0 when none runs.
    float m_fadeTarget = 0.0f;
    float m_fadeSpeed = 0.0f;
};

} // namespace engine
