#pragma once
// Plays a VideoClip's timeline: its time advances with the frame clock (unscaled unless timeUpdateMode is
// GameTime) times playbackSpeed, in the scheduler's Update phase. Reaching the end raises
// loopPointReached, then starts over when looping or stops. Frames carry no pixels: the target texture is
// left as it is.

#include "platform/anim/VideoClip.h"
#include "platform/base/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/rx/Disposable.h"

#include <cstdint>
#include <string>

namespace engine {

class TypeRegistry;

enum class VideoSource
{
    VideoClip = 0,
    Url = 1
};

enum class VideoRenderMode
{
    CameraFarPlane = 0,
    CameraNearPlane = 1,
    RenderTexture = 2,
    MaterialOverride = 3,
    APIOnly = 4
};

enum class VideoTimeUpdateMode
{
    // The audio clock, which runs in real time.
    DSPTime = 0,
    GameTime = 1,
    UnscaledGameTime = 2
};

class VideoPlayer final : public Behaviour
{
public:
    VideoPlayer() = default;
    ~VideoPlayer() override;

    VideoSource source() const noexcept { return m_source; }
    void SetSource(VideoSource source) noexcept { m_source = source; }
    VideoClip* clip() const noexcept { return m_clip.get(); }
    // Stops the player.
    void SetClip(VideoClip* clip);
    const std::string& url() const noexcept { return m_url; }
    void SetUrl(std::string url) { m_url = std::move(url); }
    VideoRenderMode renderMode() const noexcept { return m_renderMode; }
    void SetRenderMode(VideoRenderMode mode) noexcept { m_renderMode = mode; }
    RenderTexture* targetTexture() const noexcept { return m_targetTexture.get(); }
    void SetTargetTexture(RenderTexture* texture) noexcept { m_targetTexture = texture; }
    // Plays each time the component becomes enabled and active.
    bool playOnAwake() const noexcept { return m_playOnAwake; }
    void SetPlayOnAwake(bool value) noexcept { m_playOnAwake = value; }
    bool isLooping() const noexcept { return m_looping; }
    void SetLooping(bool value) noexcept { m_looping = value; }
    float playbackSpeed() const noexcept { return m_playbackSpeed; }
    void SetPlaybackSpeed(float speed) noexcept { m_playbackSpeed = speed; }
    VideoTimeUpdateMode timeUpdateMode() const noexcept { return m_timeUpdateMode; }
    void SetTimeUpdateMode(VideoTimeUpdateMode mode) noexcept { m_timeUpdateMode = mode; }

    // Gets the video ready: raises prepareCompleted once ready, errorReceived when there is nothing to
    // play (no clip, or a URL, which this player cannot open).
    void Prepare();
    // Prepares when needed, then plays from the current time; raises started.
    void Play();
    void Pause();
    // Back to the start, not prepared.
    void Stop();

    bool isPrepared() const noexcept { return m_prepared; }
    bool isPlaying() const noexcept { return m_playing; }
    bool isPaused() const noexcept { return m_paused; }
    // Seconds.
    double time() const noexcept { return m_time; }
    // Clamped to the clip.
    void SetTime(double seconds);
    int64_t frame() const noexcept;
    uint64_t frameCount() const noexcept { return m_clip ? m_clip->frameCount() : 0; }
    double length() const noexcept { return m_clip ? m_clip->length() : 0.0; }

    base::Event<VideoPlayer&>& prepareCompleted() noexcept { return m_prepareCompleted; }
    base::Event<VideoPlayer&>& started() noexcept { return m_started; }
    // The end of the video was reached (each time, when looping).
    base::Event<VideoPlayer&>& loopPointReached() noexcept { return m_loopPointReached; }
    base::Event<VideoPlayer&, const std::string&>& errorReceived() noexcept { return m_errorReceived; }

    // The type's entry in the registry (see RegisterAnimTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    void OnActivationChanged() override;
    void OnDisableForDestroy() override;

private:
    void UpdateTicking();
    void Tick();
    void Advance(double deltaTime);

    VideoSource m_source = VideoSource::VideoClip;
    Ref<VideoClip> m_clip;
    std::string m_url;
    VideoRenderMode m_renderMode = VideoRenderMode::RenderTexture;
    Ref<RenderTexture> m_targetTexture;
    bool m_playOnAwake = true;
    bool m_looping = false;
    float m_playbackSpeed = 1.0f;
    VideoTimeUpdateMode m_timeUpdateMode = VideoTimeUpdateMode::DSPTime;
    bool m_prepared = false;
    bool m_playing = false;
    bool m_paused = false;
    double m_time = 0.0;
    bool m_live = false;
    rx::Disposable m_tick;
    base::Event<VideoPlayer&> m_prepareCompleted;
    base::Event<VideoPlayer&> m_started;
    base::Event<VideoPlayer&> m_loopPointReached;
    base::Event<VideoPlayer&, const std::string&> m_errorReceived;
};

} // namespace engine
