/*
 * Registers the skeletal animation set as an Object, with neither a factory nor fields.
 */
#include "platform/anim/SkeletalAnimationSet.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void SkeletalAnimationSet::RegisterType(TypeRegistry& registry)
{
    registry.Type<SkeletalAnimationSet>("engine.SkeletalAnimationSet", TypeGroup::EngineCore).Base<Object>();
}

} // namespace engine
