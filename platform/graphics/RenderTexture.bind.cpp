/*
 * Registers RenderTexture under its Texture base, together with the names of its pixel formats.
 */
#include "platform/graphics/RenderTexture.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void RenderTexture::RegisterType(TypeRegistry& registry)
{
    registry.Type<RenderTexture>("engine.RenderTexture", TypeGroup::EngineCore).Base<Texture>();
    // Names are paired with values by hand, so a new format needs an entry here. Default and
    // DefaultHDR are listed as choices, though a texture stores them as ARGB32 and ARGBHalf.
    registry.Enum<RenderTextureFormat>("engine.RenderTextureFormat", TypeGroup::EngineCore,
                                       {{"ARGB32", RenderTextureFormat::ARGB32},
                                        {"Depth", RenderTextureFormat::Depth},
                                        {"ARGBHalf", RenderTextureFormat::ARGBHalf},
                                        {"Default", RenderTextureFormat::Default},
                                        {"DefaultHDR", RenderTextureFormat::DefaultHDR},
                                        {"ARGBFloat", RenderTextureFormat::ARGBFloat},
                                        {"R8", RenderTextureFormat::R8}});
}

} // namespace engine
