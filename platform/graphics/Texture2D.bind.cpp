/*
 * Enters the 2D texture in the type registry with Texture as its base, and its pixel formats as an
 * enum of named values.
 */
#include "platform/graphics/Texture2D.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void Texture2D::RegisterType(TypeRegistry& registry)
{
    registry.Type<Texture2D>("engine.Texture2D", TypeGroup::EngineCore).Base<Texture>();
    // The names are listed by hand, so a format added to TextureFormat needs a pair here as well.
    registry.Enum<TextureFormat>("engine.TextureFormat", TypeGroup::EngineCore,
                                 {{"Alpha8", TextureFormat::Alpha8},
                                  {"RGB24", TextureFormat::RGB24},
                                  {"RGBA32", TextureFormat::RGBA32},
                                  {"ARGB32", TextureFormat::ARGB32},
                                  {"BGRA32", TextureFormat::BGRA32},
                                  {"RGBAFloat", TextureFormat::RGBAFloat},
                                  {"R8", TextureFormat::R8}});
}

} // namespace engine
