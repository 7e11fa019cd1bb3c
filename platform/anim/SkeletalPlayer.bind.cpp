/*
 * Registers the player as a Behaviour with a factory and binds its five settings as fields.
 * Tracks, the epoch and the initialized flag are running state and stay out.
 */
#include "platform/anim/SkeletalPlayer.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void SkeletalPlayer::RegisterType(TypeRegistry& registry)
{
    registry.Type<SkeletalPlayer>("engine.SkeletalPlayer", TypeGroup::EngineCore)
        .Base<Behaviour>()
        .Factory()
        .Field("animationSet", &SkeletalPlayer::m_set)
        .Field("initialAnimation", &SkeletalPlayer::m_initialAnimation)
        .Field("initialLoop", &SkeletalPlayer::m_initialLoop)
        .Field("timeScale", &SkeletalPlayer::m_timeScale)
        .Field("unscaledTime", &SkeletalPlayer::m_unscaledTime);
}

} // namespace engine
