/*
 * Enters the texture base class in the type registry under Object, together with the filter and
 * wrap enums it uses, pairing value names with their C++ values.
 */
#include "platform/graphics/Texture.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void Texture::RegisterType(TypeRegistry& registry)
{
    registry.Type<Texture>("engine.Texture", TypeGroup::EngineCore).Base<Object>();
    registry.Enum<FilterMode>(
        "engine.FilterMode", TypeGroup::EngineCore,
        {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}, {"Trilinear", FilterMode::Trilinear}});
    // The pairs are written by hand, so a new wrap mode needs one here too.
    registry.Enum<TextureWrapMode>("engine.TextureWrapMode", TypeGroup::EngineCore,
                                   {{"Repeat", TextureWrapMode::Repeat},
                                    {"Clamp", TextureWrapMode::Clamp},
                                    {"Mirror", TextureWrapMode::Mirror},
                                    {"MirrorOnce", TextureWrapMode::MirrorOnce}});
}

} // namespace engine
