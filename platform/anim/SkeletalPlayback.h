#pragma once

#include "platform/anim/SkeletalAnimationSet.h"
#include "platform/base/Event.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

// One playback of an animation, current or queued on a track of a SkeletalPlayer. Handles stay valid
// after the playback has ended (its events simply never fire again).
class SkeletalPlayback
{
public:
    int trackIndex() const noexcept { return m_trackIndex; }
    const std::string& animationName() const noexcept { return m_animation.name; }
    // Seconds of one pass of the animation.
    float duration() const noexcept { return m_animation.duration; }
    bool loop() const noexcept { return m_loop; }
    void SetLoop(bool loop) noexcept { m_loop = loop; }
    // Seconds since the playback started on its track, speeds applied (below 0 while it waits to start).
    float time() const noexcept { return m_time; }
    void SetTime(float seconds) noexcept { m_time = seconds; }
    // Seconds into the current pass.
    float passTime() const noexcept
    {
        const float d = m_animation.duration;
        if (m_time <= 0.0f || d <= 0.0f) {
            return 0.0f;
        }
        return m_loop ? std::fmod(m_time, d) : std::min(m_time, d);
    }
    float timeScale() const noexcept { return m_timeScale; }
    void SetTimeScale(float scale) noexcept { m_timeScale = scale; }
    // For a queued playback: the time of the playback before it at which it starts.
    float delay() const noexcept { return m_delay; }
    // At least one full pass is done.
    bool IsComplete() const noexcept { return m_time >= m_animation.duration; }
    // Whether the playback has become its track's current one, and whether it has left its track for good.
    bool hasStarted() const noexcept { return m_started; }
    bool hasEnded() const noexcept { return m_ended; }

    // Raised when the playback becomes current, at the end of every pass, and when it leaves its track;
    // before the player's events of the same kind.
    base::Event<SkeletalPlayback&>& start() noexcept { return m_start; }
    base::Event<SkeletalPlayback&>& complete() noexcept { return m_complete; }
    base::Event<SkeletalPlayback&>& end() noexcept { return m_end; }

private:
    friend class SkeletalPlayer;

    SkeletalAnimation m_animation;
    int m_trackIndex = 0;
    bool m_loop = false;
    float m_time = 0.0f;
    float m_timeScale = 1.0f;
    float m_delay = 0.0f;
    bool m_started = false;
    bool m_ended = false;
    base::Event<SkeletalPlayback&> m_start;
    base::Event<SkeletalPlayback&> m_complete;
    base::Event<SkeletalPlayback&> m_end;
};

} // namespace engine
