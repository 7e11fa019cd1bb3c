#pragma once
// The base of every image the engine can sample: a size, a filter and a wrap mode, and the pixels a
// drawing would show (what was last uploaded, which for a Texture2D may differ from its readable copy).

#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"

#include <cstdint>
#include <string>

namespace engine {

class TypeRegistry;

enum class FilterMode
{
    Point = 0,
    Bilinear = 1,
    Trilinear = 2
};

enum class TextureWrapMode
{
    Repeat = 0,
    Clamp = 1,
    Mirror = 2,
    MirrorOnce = 3
};

class Texture : public Object
{
public:
    int width() const noexcept { return m_width; }
    int height() const noexcept { return m_height; }
    FilterMode filterMode() const noexcept { return m_filterMode; }
    void SetFilterMode(FilterMode mode) noexcept { m_filterMode = mode; }
    TextureWrapMode wrapMode() const noexcept { return m_wrapMode; }
    void SetWrapMode(TextureWrapMode mode) noexcept { m_wrapMode = mode; }
    // 0 to 16.
    int anisoLevel() const noexcept { return m_anisoLevel; }
    void SetAnisoLevel(int level) noexcept;
    // Levels of detail, 1 without a mip chain.
    virtual int mipmapCount() const noexcept { return 1; }
    // Grows by one each time the pixels a drawing shows are replaced.
    uint32_t updateCount() const noexcept { return m_updateCount; }

    // The colour a drawing shows at pixel (x, y), counted from the bottom left; the coordinates wrap or
    // clamp as wrapMode says. An empty texture shows clear black.
    Color GetDevicePixel(int x, int y) const;

    // The type's entry in the registry (see RegisterGraphicsTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    Texture(std::string name, int width, int height);

    void SetSize(int width, int height) noexcept
    {
        m_width = width;
        m_height = height;
    }
    void MarkUpdated() noexcept { ++m_updateCount; }
    // The shown colour at a pixel inside the texture.
    virtual Color DevicePixel(int x, int y) const = 0;

    // A coordinate mapped into the texture by wrapMode; the size must be above 0.
    int WrapX(int x) const noexcept { return Wrap(x, m_width); }
    int WrapY(int y) const noexcept { return Wrap(y, m_height); }

    // Throws ArgumentException unless 0 <= width, height <= kMaxSize.
    static void CheckSize(int width, int height);
    static constexpr int kMaxSize = 16384;

private:
    int Wrap(int value, int size) const noexcept;

    int m_width = 0;
    int m_height = 0;
    FilterMode m_filterMode = FilterMode::Bilinear;
    TextureWrapMode m_wrapMode = TextureWrapMode::Repeat;
    int m_anisoLevel = 1;
    uint32_t m_updateCount = 0;
};

} // namespace engine
