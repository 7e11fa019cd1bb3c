/*
 * Registers three enums and then the video player, whose source, render mode and time mode fields
 * use them. Playing, paused, prepared and the current time are running state and are not bound.
 */
#include "platform/anim/VideoPlayer.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void VideoPlayer::RegisterType(TypeRegistry& registry)
{
    // The names are spelled out apart from the enumerators, so a new enumerator needs its own
    // entry here to be known by name.
    registry.Enum<VideoSource>("engine.VideoSource", TypeGroup::EngineCore,
                               {{"VideoClip", VideoSource::VideoClip}, {"Url", VideoSource::Url}});
    registry.Enum<VideoRenderMode>("engine.VideoRenderMode", TypeGroup::EngineCore,
                                   {{"CameraFarPlane", VideoRenderMode::CameraFarPlane},
                                    {"CameraNearPlane", VideoRenderMode::CameraNearPlane},
                                    {"RenderTexture", VideoRenderMode::RenderTexture},
                                    {"MaterialOverride", VideoRenderMode::MaterialOverride},
                                    {"APIOnly", VideoRenderMode::APIOnly}});
    // DSPTime and UnscaledGameTime move the player alike, since Tick takes scaled time for
    // GameTime alone.
    registry.Enum<VideoTimeUpdateMode>("engine.VideoTimeUpdateMode", TypeGroup::EngineCore,
                                       {{"DSPTime", VideoTimeUpdateMode::DSPTime},
                                        {"GameTime", VideoTimeUpdateMode::GameTime},
                                        {"UnscaledGameTime", VideoTimeUpdateMode::UnscaledGameTime}});
    // Fields are bound to the members and not to the setters, so the Stop in SetClip is no part of
    // these bindings.
    registry.Type<VideoPlayer>("engine.VideoPlayer", TypeGroup::EngineCore)
        .Base<Behaviour>()
        .Factory()
        .Field("source", &VideoPlayer::m_source)
        .Field("clip", &VideoPlayer::m_clip)
        .Field("url", &VideoPlayer::m_url)
        .Field("renderMode", &VideoPlayer::m_renderMode)
        .Field("targetTexture", &VideoPlayer::m_targetTexture)
        .Field("playOnAwake", &VideoPlayer::m_playOnAwake)
        .Field("isLooping", &VideoPlayer::m_looping)
        .Field("playbackSpeed", &VideoPlayer::m_playbackSpeed)
        .Field("timeUpdateMode", &VideoPlayer::m_timeUpdateMode);
}

} // namespace engine
