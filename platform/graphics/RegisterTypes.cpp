/*
 * Registers the graphics types in one pass on top of the engine's own, and can be called
 * repeatedly on the same registry.
 */
#include "platform/graphics/RegisterTypes.h"

#include "platform/engine/RegisterTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/Texture2D.h"

namespace engine {

void RegisterGraphicsTypes(TypeRegistry& registry)
{
    RegisterTypes(registry);
    // Camera stands for the whole list because it is registered last. Keep it last, and add new
    // types above it.
    if (registry.Find<Camera>() != nullptr) {
        return;
    }
    // Bases go before the types that name them: Texture before RenderTexture, Renderer before
    // MeshRenderer.
    Texture::RegisterType(registry);
    Texture2D::RegisterType(registry);
    RenderTexture::RegisterType(registry);
    Sprite::RegisterType(registry);
    Material::RegisterType(registry);
    Mesh::RegisterType(registry);
    MeshFilter::RegisterType(registry);
    Renderer::RegisterType(registry);
    MeshRenderer::RegisterType(registry);
    SkinnedMeshRenderer::RegisterType(registry);
    Camera::RegisterType(registry);
}

} // namespace engine
