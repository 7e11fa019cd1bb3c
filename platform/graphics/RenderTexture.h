#pragma once
// A texture that drawing writes into. Until the engine draws, what it holds is what was written into it
// (GL::Clear, Graphics::Blit, Camera::Render's clear, WritePixel); Texture2D::ReadPixels reads it back
// from the active render texture.
//
// Temporary render textures come from a pool of pixel buffers keyed by size, depth and format: a released
// temporary is destroyed at once (its Refs read empty) and its buffer waits in the pool for the next
// request of the same kind, for a few frames at most.

#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/graphics/Texture.h"

#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

enum class RenderTextureFormat
{
    // 8 bits per channel.
    ARGB32 = 0,
    // Depth only: colour writes are ignored and reads give clear black.
    Depth = 1,
    ARGBHalf = 2,
    // The platform's colour format, ARGB32 here.
    Default = 7,
    DefaultHDR = 9,
    ARGBFloat = 11,
    // Red only, 8 bits: reads give (r, 0, 0, 1).
    R8 = 16
};

class RenderTexture final : public Texture
{
public:
    // A new render texture owned by the engine until Object::Destroy; its pixels are made on first use.
    // depth is the depth buffer's bits: 0, 16, 24 or 32. Throws ArgumentException for a size below 0 or
    // above 16384.
    static RenderTexture* Create(int width, int height, int depth = 0,
                                 RenderTextureFormat format = RenderTextureFormat::Default, std::string name = "");

    int depth() const noexcept { return m_depth; }
    RenderTextureFormat format() const noexcept { return m_format; }
    // Size, depth and format change only while the pixels are not made (logs an error otherwise).
    void SetWidth(int width);
    void SetHeight(int height);
    void SetDepth(int depth);
    void SetFormat(RenderTextureFormat format);

    // Makes the pixels (clear black) when they are not made yet; true.
    bool Create();
    bool IsCreated() const noexcept { return m_created; }
    // Frees the pixels; the next use makes them again, clear black.
    void Release();
    // Marks the contents as not needed: they read clear black from now on.
    void DiscardContents();

    // The target of drawing and of Texture2D::ReadPixels; null means the screen. Setting one makes its
    // pixels when needed.
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

    // A render texture from the temporary pool, made when none of that kind is free. Give it back with
    // ReleaseTemporary; its contents are whatever the previous user left.
    static RenderTexture* GetTemporary(int width, int height, int depthBuffer = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default);
    // Destroys a temporary and keeps its pixels for reuse. A render texture that did not come from
    // GetTemporary logs an error and stays; null does nothing.
    static void ReleaseTemporary(RenderTexture* temporary);
    // Buffers waiting in the temporary pool.
    static std::size_t PooledTemporaryCount() noexcept;

    // Drawing's side: writes one pixel (ignored outside the texture), quantized to the format.
    void WritePixel(int x, int y, Color color);
    // Writes every pixel.
    void Fill(Color color);

    // The type's entry in the registry (see RegisterGraphicsTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    Color DevicePixel(int x, int y) const override;

private:
    RenderTexture(std::string name, int width, int height, int depth, RenderTextureFormat format);

    bool CanChange();
    Color Quantize(Color color) const noexcept;

    int m_depth;
    RenderTextureFormat m_format;
    bool m_created = false;
    bool m_temporary = false;
    std::vector<Color> m_pixels;
};

} // namespace engine
