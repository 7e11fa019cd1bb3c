/*
 * Maps coordinates onto stored pixels by wrap mode and leaves reading the colour to the derived
 * class. GetDevicePixel turns empty textures away first, because Wrap takes a remainder by the
 * size.
 */
#include "platform/graphics/Texture.h"

#include "platform/base/Exceptions.h"

#include <algorithm>

namespace engine {

Texture::Texture(std::string name, int width, int height) : Object(std::move(name)), m_width(width), m_height(height) {}

int Texture::Wrap(int value, int size) const noexcept
{
    switch (m_wrapMode) {
    case TextureWrapMode::Clamp:
        return std::clamp(value, 0, size - 1);
    case TextureWrapMode::Mirror: {
        const int period = size * 2;
        int m = value % period;
        if (m < 0) {
            m += period;
        }
        // The second half of the period runs backwards: with size 4, 5 gives 8 - 1 - 5 = 2, and -1
        // becomes 7, then 0.
        return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce: {
        const int mirrored = value < 0 ? -value - 1 : value;
        return std::clamp(mirrored, 0, size - 1);
    }
    case TextureWrapMode::Repeat:
        break;
    }
    const int m = value % size;
    // The remainder keeps the sign of value, so with size 4, -1 stays -1 and needs the 4 added to
    // reach 3.
    return m < 0 ? m + size : m;
}

void Texture::SetAnisoLevel(int level) noexcept
{
    m_anisoLevel = std::clamp(level, 0, 16);
}

Color Texture::GetDevicePixel(int x, int y) const
{
    if (m_width <= 0 || m_height <= 0) {
        return Color::clear();
    }
    return DevicePixel(WrapX(x), WrapY(y));
}

void Texture::CheckSize(int width, int height)
{
    if (width < 0 || height < 0 || width > kMaxSize || height > kMaxSize) {
        throw base::ArgumentException("Texture has out of range width / height: " + std::to_string(width) + " x " +
                                      std::to_string(height) + ".");
    }
}

} // namespace engine
