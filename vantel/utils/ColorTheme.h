#pragma once
// The theme's named colours, each a light and a dark variant; every lookup gives the light one.

#include "platform/engine/math/Color.h"

#include <cstdint>
#include <map>
#include <string_view>

namespace QX::Vantel {

class ColorTheme
{
public:
    enum class Type : int32_t
    {
        Background = 0,
        TextNormal = 1,
        TextLight = 2,
        White = 3,
        Black = 4,
        Light = 5,
        Gray = 6,
        Dark = 7,
        Red = 8,
        Green = 9,
        Blue = 10,
        Yellow = 11,
        Purple = 12,
        Pink = 13,
        Teal = 14
    };

    // A light and a dark colour, read from hexadecimal texts as ColourUtils::Parse reads them.
    struct Colors
    {
        Colors(std::string_view light, std::string_view dark);

        engine::Color m_Light;
        engine::Color m_Dark;

        // The light colour.
        engine::Color Color() const noexcept { return m_Light; }
    };

    ColorTheme() = delete;

    // The table of every type, built on first use.
    static const std::map<Type, Colors>& Data();
    // The light colour of type; a value outside Type throws base::KeyNotFoundException.
    static engine::Color Get(Type type);
};

} // namespace QX::Vantel
