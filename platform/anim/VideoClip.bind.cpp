/*
 * Registers the video clip as an Object, with neither a factory nor fields.
 */
#include "platform/anim/VideoClip.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void VideoClip::RegisterType(TypeRegistry& registry)
{
    registry.Type<VideoClip>("engine.VideoClip", TypeGroup::EngineCore).Base<Object>();
}

} // namespace engine
