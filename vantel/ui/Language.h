#pragma once
// The languages of localized texts. Values 0 to 42 follow the engine's list of device languages in order and
// spelling, so that the device's language converts by name; Filipino comes after Unknown.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Localization {

enum class Language : int32_t
{
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hugarian = 18,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    // A language that is not chosen.
    Unknown = 42,
    Filipino = 43
};

// The language of a name, ignoring (ASCII) case; nothing when no language has it. Reads the names
// registered by RegisterLanguage.
std::optional<Language> ParseLanguage(std::string_view name);

// Registers the enumeration "QX.Vantel.Localization.Language" with every name.
void RegisterLanguage(engine::TypeRegistry& registry);

} // namespace QX::Vantel::Localization
