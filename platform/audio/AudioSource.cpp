/*
 * Times clip playback by itself and has AudioDevice make the sound. The public calls change the
 * shared state (m_state, m_position, m_paused, m_oneShots) and start, stop or pause voices, then
 * UpdateTicking subscribes to or leaves the frame updates. While subscribed, Tick runs Advance,
 * which moves the positions, ends finished clips and refreshes volumes. Code that changes m_live,
 * m_paused, m_state or m_oneShots has to call UpdateTicking afterwards, or the source may stand
 * still or tick for nothing.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioListener.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/rx/Observable.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::~AudioSource()
{
    // The subscription's callback captures this, so it ends before the members are destroyed.
    m_tick.Dispose();
    StopVoices();
}

void AudioSource::SetClip(AudioClip* clip)
{
    // Setting the same clip again leaves it playing where it is.
    if (m_clip.get() == clip) {
        return;
    }
    // Only the main voice stops; one-shots hold their own clips and play on.
    AudioDevice::Stop(m_voice);
    m_state = State::Stopped;
    m_position = 0.0;
    m_clip = clip;
    UpdateTicking();
}

void AudioSource::SetVolume(float volume) noexcept
{
    // A voice that is already running gets the new level from the next Advance that is not held.
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) noexcept
{
    // At 0 the position stands still, so a clip that is short of its end does not finish.
    m_pitch = std::clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::SetPriority(int priority) noexcept
{
    m_priority = std::clamp(priority, 0, 256);
}

void AudioSource::SetPanStereo(float pan) noexcept
{
    m_panStereo = std::clamp(pan, -1.0f, 1.0f);
}

void AudioSource::SetSpatialBlend(float blend) noexcept
{
    m_spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SetReverbZoneMix(float mix) noexcept
{
    m_reverbZoneMix = std::clamp(mix, 0.0f, 1.1f);
}

void AudioSource::SetDopplerLevel(float level) noexcept
{
    m_dopplerLevel = std::clamp(level, 0.0f, 5.0f);
}

void AudioSource::SetSpread(float degrees) noexcept
{
    m_spread = std::clamp(degrees, 0.0f, 360.0f);
}

void AudioSource::SetMinDistance(float distance) noexcept
{
    m_minDistance = std::max(distance, 0.0f);
}

void AudioSource::SetMaxDistance(float distance) noexcept
{
    m_maxDistance = std::max(distance, 0.01f);
}

bool AudioSource::CanPlay()
{
    if (!isActiveAndEnabled() || isDestroying()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return false;
    }
    return true;
}

// Example: volume 0.5, scale 0.5 and listener volume 0.8 give 0.2. Muting only sends 0 to the
// device, so positions keep moving.
float AudioSource::DeviceVolume(float scale) const noexcept
{
    if (m_mute) {
        return 0.0f;
    }
    return m_volume * scale * (m_ignoreListenerVolume ? 1.0f : AudioListener::volume());
}

void AudioSource::StartMainVoice()
{
    AudioDevice::Stop(m_voice);
    if (const AudioClip* clip = m_clip.get()) {
        m_voice = AudioDevice::Play(*clip, m_loop, DeviceVolume(1.0f));
        // A new voice would sound during a listener pause, so it is paused at once; ApplyHold
        // resumes it later.
        if (m_paused || m_heldByListener) {
            AudioDevice::Pause(m_voice);
        }
    }
}

// Shared by Play and PlayDelayed; a delay of 0 or less starts at once.
void AudioSource::StartMain(double delay)
{
    if (!CanPlay() || !m_clip) {
        return;
    }
    AudioDevice::Stop(m_voice);
    m_paused = false;
    // Advance ends a backward clip at 0, so one with negative pitch has to begin at its length.
    m_position = m_pitch < 0.0f ? m_clip->lengthAsDouble() : 0.0;
    if (delay > 0.0) {
        m_state = State::Delayed;
        m_delay = delay;
    } else {
        m_state = State::Playing;
        StartMainVoice();
    }
    UpdateTicking();
}

void AudioSource::Play()
{
    StartMain(0.0);
}

void AudioSource::PlayDelayed(float delay)
{
    StartMain(delay);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale)
{
    if (clip == nullptr) {
        Debug::LogError("PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (!CanPlay()) {
        return;
    }
    OneShot shot;
    shot.clip = clip;
    // Kept with the shot because Advance works out the device volume anew each time.
    shot.volumeScale = volumeScale;
    shot.position = m_pitch < 0.0f ? clip->lengthAsDouble() : 0.0;
    shot.voice = AudioDevice::Play(*clip, false, DeviceVolume(volumeScale));
    if (m_paused || m_heldByListener) {
        AudioDevice::Pause(shot.voice);
    }
    m_oneShots.push_back(shot);
    UpdateTicking();
}

// Silences the voices only; m_state and m_position are left to the caller.
void AudioSource::StopVoices()
{
    AudioDevice::Stop(m_voice);
    for (OneShot& shot : m_oneShots) {
        AudioDevice::Stop(shot.voice);
    }
    m_oneShots.clear();
}

void AudioSource::Stop()
{
    StopVoices();
    m_state = State::Stopped;
    m_position = 0.0;
    m_paused = false;
    UpdateTicking();
}

void AudioSource::Pause()
{
    // With nothing playing the flag stays clear, so a one-shot started later is not held. A
    // delayed start counts as playing, and pausing freezes its countdown.
    if (m_state == State::Stopped && m_oneShots.empty()) {
        return;
    }
    m_paused = true;
    AudioDevice::Pause(m_voice);
    for (const OneShot& shot : m_oneShots) {
        AudioDevice::Pause(shot.voice);
    }
    UpdateTicking();
}

void AudioSource::UnPause()
{
    if (!m_paused) {
        return;
    }
    m_paused = false;
    // If the listener still holds the source, the voices stay paused until ApplyHold releases
    // them.
    if (!m_heldByListener) {
        AudioDevice::Resume(m_voice);
        for (const OneShot& shot : m_oneShots) {
            AudioDevice::Resume(shot.voice);
        }
    }
    UpdateTicking();
}

bool AudioSource::isPlaying() const noexcept
{
    // A listener pause is not looked at, so a source held that way still counts as playing.
    return !m_paused && (m_state != State::Stopped || !m_oneShots.empty());
}

void AudioSource::SetTime(float seconds)
{
    // Without a clip the length is 0, which forces the position to 0.
    const double length = m_clip ? m_clip->lengthAsDouble() : 0.0;
    m_position = std::clamp(static_cast<double>(seconds), 0.0, length);
}

int32_t AudioSource::timeSamples() const noexcept
{
    // The fraction is cut off: 1.5 s at 44100 Hz gives 66150.
    return m_clip ? static_cast<int32_t>(m_position * m_clip->frequency()) : 0;
}

void AudioSource::SetTimeSamples(int32_t samples)
{
    if (m_clip) {
        SetTime(static_cast<float>(static_cast<double>(samples) / m_clip->frequency()));
    }
}

void AudioSource::OnActivationChanged()
{
    const bool live = isActiveAndEnabled() && !isDestroying();
    // Remembering the last state keeps a repeated notification from restarting the clip.
    if (live == m_live) {
        return;
    }
    // Set before Play or Stop, since the UpdateTicking inside them reads it.
    m_live = live;
    if (live) {
        if (m_playOnAwake && m_clip) {
            Play();
        }
    } else {
        Stop();
    }
    UpdateTicking();
}

void AudioSource::OnDisableForDestroy()
{
    m_live = false;
    StopVoices();
    m_state = State::Stopped;
    UpdateTicking();
}

void AudioSource::UpdateTicking()
{
    // A listener hold does not end the ticking, because only a tick can notice that the hold is
    // over. Pause does end it, and UnPause brings it back.
    const bool wanted = m_live && !m_paused && (m_state != State::Stopped || !m_oneShots.empty());
    if (wanted && m_tick.IsDisposed()) {
        m_tick = rx::EveryUpdate().Subscribe([this](int64_t) { Tick(); });
        m_tick.AddTo(*this);
    } else if (!wanted) {
        m_tick.Dispose();
    }
}

void AudioSource::ApplyHold(bool held)
{
    // The device is told only when the hold changes. Ticks are off while m_paused is set, so a
    // release here does not wake sounds held by Pause.
    if (held == m_heldByListener) {
        return;
    }
    m_heldByListener = held;
    auto apply = [held](const AudioDevice::Voice& voice) {
        held ? AudioDevice::Pause(voice) : AudioDevice::Resume(voice);
    };
    apply(m_voice);
    for (const OneShot& shot : m_oneShots) {
        apply(shot.voice);
    }
}

void AudioSource::Tick()
{
    try {
        // A standard exception is logged here instead of reaching the update stream, and
        // UpdateTicking still runs afterwards.
        Advance(Time::unscaledDeltaTime());
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
    }
    UpdateTicking();
}

void AudioSource::Advance(double deltaTime)
{
    // Comes before any timing, so a new hold stops the positions in the same frame.
    ApplyHold(AudioListener::pause() && !m_ignoreListenerPause);
    if (m_paused || m_heldByListener) {
        return;
    }
    // Negative for backward play: 0.02 s at pitch -2 moves the position by -0.04 s.
    const double step = deltaTime * m_pitch;
    // The main clip.
    if (m_state == State::Delayed) {
        // The delay runs in real seconds, whatever the pitch. Time left over when it ends is not
        // added to the position.
        m_delay -= deltaTime;
        if (m_delay <= 0.0) {
            m_state = State::Playing;
            StartMainVoice();
        }
    } else if (m_state == State::Playing) {
        const AudioClip* clip = m_clip.get();
        const double length = clip != nullptr ? clip->lengthAsDouble() : 0.0;
        m_position += step;
        const bool pastEnd = m_pitch >= 0.0f ? m_position >= length : m_position <= 0.0;
        // A looping clip of length 0 stops too, which keeps the division below from dividing by 0.
        if (clip == nullptr || (pastEnd && (!m_loop || length <= 0.0))) {
            AudioDevice::Stop(m_voice);
            m_state = State::Stopped;
            m_position = 0.0;
        } else if (pastEnd) {
            // Wraps both ways. With length 4, position 4.5 becomes 0.5, and -0.5 becomes 3.5
            // because floor(-0.125) is -1.
            m_position = m_position - std::floor(m_position / length) * length;
        }
        // Repeated each frame so that changes to volume, mute and the listener's volume are heard.
        AudioDevice::SetVolume(m_voice, DeviceVolume(1.0f));
    }
    // One-shots, each to its end.
    std::size_t kept = 0;
    // Closes gaps while keeping the order: if the second of three shots is done, the third moves
    // to slot 1 and the list shrinks to two.
    for (std::size_t i = 0; i < m_oneShots.size(); ++i) {
        OneShot& shot = m_oneShots[i];
        const double length = shot.clip ? shot.clip->lengthAsDouble() : 0.0;
        shot.position += step;
        const bool done = !shot.clip || (m_pitch >= 0.0f ? shot.position >= length : shot.position <= 0.0);
        if (done) {
            AudioDevice::Stop(shot.voice);
            continue;
        }
        AudioDevice::SetVolume(shot.voice, DeviceVolume(shot.volumeScale));
        if (kept != i) {
            m_oneShots[kept] = shot;
        }
        ++kept;
    }
    m_oneShots.resize(kept);
}

} // namespace engine
