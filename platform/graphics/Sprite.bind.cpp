/*
 * Registers sprites and their mesh type names; sprites get no factory here, since their
 * constructor needs a texture and a rectangle.
 */
#include "platform/graphics/Sprite.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void Sprite::RegisterType(TypeRegistry& registry)
{
    registry.Type<Sprite>("engine.Sprite", TypeGroup::EngineCore).Base<Object>();
    registry.Enum<SpriteMeshType>("engine.SpriteMeshType", TypeGroup::EngineCore,
                                  {{"FullRect", SpriteMeshType::FullRect}, {"Tight", SpriteMeshType::Tight}});
}

} // namespace engine
