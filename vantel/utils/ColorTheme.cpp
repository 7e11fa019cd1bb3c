/*
 * Parses pairs of hexadecimal texts into a fixed table from colour type to light and dark colour,
 * and answers lookups from it. Get goes through Data, so the first lookup pays for the parsing and
 * later ones only search the map.
 */
#include "vantel/utils/ColorTheme.h"

#include "platform/base/Exceptions.h"
#include "vantel/utils/ColourUtils.h"

namespace QX::Vantel {

ColorTheme::Colors::Colors(std::string_view light, std::string_view dark)
    : m_Light(ColourUtils::Parse(light)), m_Dark(ColourUtils::Parse(dark))
{
}

const std::map<ColorTheme::Type, ColorTheme::Colors>& ColorTheme::Data()
{
    // A local static needs no particular start-up order among files, and the language guarantees
    // that concurrent first calls build it once.
    static const std::map<Type, Colors> data{
        {Type::Background, Colors("#c2c2c2", "#383838")}, {Type::TextNormal, Colors("#090909", "#ffffff")},
        {Type::TextLight, Colors("#565656", "#AAAAAA")},  {Type::White, Colors("#ffffff", "#ffffff")},
        {Type::Black, Colors("#000000", "#000000")},      {Type::Light, Colors("#f0f0f0", "#f6f6f6")},
        {Type::Gray, Colors("#535353", "#c2c2c2")},       {Type::Dark, Colors("#313131", "#1e1e1e")},
        {Type::Red, Colors("#9f251a", "#e9754c")},        {Type::Green, Colors("#43793b", "#c2f771")},
        {Type::Blue, Colors("#2c6cc3", "#87d8f6")},       {Type::Yellow, Colors("#c09431", "#f1c437")},
        {Type::Purple, Colors("#6040af", "#a692e9")},     {Type::Pink, Colors("#bd377c", "#d790d4")},
        {Type::Teal, Colors("#347480", "#a2f7e4")},
    };
    return data;
}

engine::Color ColorTheme::Get(Type type)
{
    const auto found = Data().find(type);
    // A new enumerator without a row in Data would throw here at run time.
    if (found == Data().end()) {
        throw base::KeyNotFoundException();
    }
    return found->second.Color();
}

} // namespace QX::Vantel
