/*
 * Describes the legacy player to the type registry: its play modes by name and its three settings.
 * Playing states and the frame subscription are runtime data and are not listed.
 */
#include "platform/anim/Animation.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void Animation::RegisterType(TypeRegistry& registry)
{
    registry.Enum<PlayMode>("engine.PlayMode", TypeGroup::EngineCore,
                            {{"StopSameLayer", PlayMode::StopSameLayer}, {"StopAll", PlayMode::StopAll}});
    registry.Type<Animation>("engine.Animation", TypeGroup::EngineCore)
        .Base<Behaviour>()
        .Factory()
        .Field("clip", &Animation::m_clip)
        .Field("playAutomatically", &Animation::m_playAutomatically)
        .Field("wrapMode", &Animation::m_wrapMode);
}

} // namespace engine
