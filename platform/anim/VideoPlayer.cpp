/*
 * Runs a video as a clock: it prepares a source, moves a time forward each frame and raises events
 * at the start, at the end and on errors. Play prepares first when needed, and Stop drops the
 * prepared state again. UpdateTicking subscribes to frames only while the player is live, playing
 * and not paused, so a change to one of those flags is followed by a call to it.
 */
#include "platform/anim/VideoPlayer.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/rx/Observable.h"

#include <algorithm>
#include <cmath>

namespace engine {

VideoPlayer::~VideoPlayer()
{
    m_tick.Dispose();
}

void VideoPlayer::SetClip(VideoClip* clip)
{
    Stop();
    m_clip = clip;
}

void VideoPlayer::Prepare()
{
    if (m_prepared) {
        return;
    }
    const Ref<VideoPlayer> self(this);
    // A URL source ends here with an error and stays unprepared, so Play returns without starting.
    if (m_source == VideoSource::Url) {
        m_errorReceived.Invoke(*this, "Cannot read file: " + m_url);
        return;
    }
    if (!m_clip) {
        m_errorReceived.Invoke(*this, "No video clip to play.");
        return;
    }
    m_prepared = true;
    m_prepareCompleted.Invoke(*this);
}

void VideoPlayer::Play()
{
    const Ref<VideoPlayer> self(this);
    Prepare();
    // Receivers of the prepare or error event may have destroyed or stopped the player.
    if (!self || !m_prepared) {
        return;
    }
    if (m_playing && !m_paused) {
        return;
    }
    // Playing again after the end starts over, while resuming from a pause keeps the time.
    if (m_time >= length()) {
        m_time = 0.0;
    }
    m_playing = true;
    m_paused = false;
    UpdateTicking();
    m_started.Invoke(*this);
}

void VideoPlayer::Pause()
{
    if (m_playing) {
        m_paused = true;
        UpdateTicking();
    }
}

void VideoPlayer::Stop()
{
    m_playing = false;
    m_paused = false;
    m_prepared = false;
    m_time = 0.0;
    UpdateTicking();
}

void VideoPlayer::SetTime(double seconds)
{
    m_time = std::clamp(seconds, 0.0, length());
}

int64_t VideoPlayer::frame() const noexcept
{
    if (!m_prepared || !m_clip) {
        return -1;
    }
    const auto count = static_cast<int64_t>(m_clip->frameCount());
    // Held to the last frame: a 2 second clip at 30 frames has 60, and at time 2.0 the product is
    // 60 but the result is 59.
    return std::min(static_cast<int64_t>(std::floor(m_time * m_clip->frameRate())), std::max<int64_t>(count - 1, 0));
}

void VideoPlayer::OnActivationChanged()
{
    const bool live = isActiveAndEnabled() && !isDestroying();
    if (live == m_live) {
        return;
    }
    m_live = live;
    if (live) {
        if (m_playOnAwake) {
            Play();
        }
    } else {
        // Disabling resets the video to 0 and does not merely pause it.
        Stop();
    }
    UpdateTicking();
}

void VideoPlayer::OnDisableForDestroy()
{
    m_live = false;
    UpdateTicking();
}

void VideoPlayer::UpdateTicking()
{
    const bool wanted = m_live && m_playing && !m_paused;
    if (wanted && m_tick.IsDisposed()) {
        m_tick = rx::EveryUpdate().Subscribe([this](int64_t) { Tick(); });
        m_tick.AddTo(*this);
    } else if (!wanted) {
        m_tick.Dispose();
    }
}

void VideoPlayer::Tick()
{
    const double dt = m_timeUpdateMode == VideoTimeUpdateMode::GameTime ? Time::deltaTime() : Time::unscaledDeltaTime();
    try {
        Advance(dt * m_playbackSpeed);
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
    }
}

void VideoPlayer::Advance(double deltaTime)
{
    if (!m_playing || m_paused || deltaTime <= 0.0) {
        return;
    }
    const double end = length();
    m_time += deltaTime;
    if (m_time < end) {
        return;
    }
    if (m_looping && end > 0.0) {
        // Keeps the overshoot: 10.2 in a 10 second clip becomes 0.2. A step over several ends
        // still raises the event once.
        m_time = std::fmod(m_time, end);
    } else {
        m_time = end;
        // Cleared before the event, so a receiver can call Play to start the video over.
        m_playing = false;
        UpdateTicking();
    }
    m_loopPointReached.Invoke(*this);
}

} // namespace engine
