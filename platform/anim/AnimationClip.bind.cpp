/*
 * Registers the clip class and the names of its wrap modes. The clip entry has a base but no
 * factory and no fields.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void AnimationClip::RegisterType(TypeRegistry& registry)
{
    registry.Type<AnimationClip>("engine.AnimationClip", TypeGroup::EngineCore).Base<Object>();
    registry.Enum<WrapMode>("engine.WrapMode", TypeGroup::EngineCore,
                            {{"Default", WrapMode::Default},
                             {"Once", WrapMode::Once},
                             {"Loop", WrapMode::Loop},
                             {"PingPong", WrapMode::PingPong},
                             {"ClampForever", WrapMode::ClampForever}});
}

} // namespace engine
