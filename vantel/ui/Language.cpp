/*
 * Maps language names to Language values through the engine's type registry. RegisterLanguage
 * supplies the name table and ParseLanguage searches it, so parsing finds nothing until the
 * enumeration is registered with the registry that TypeRegistry::Main returns.
 */
#include "vantel/ui/Language.h"

#include "platform/engine/EnumInfo.h"
#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Localization {

namespace {

// Folds only A to Z, so the result does not depend on the locale, and bytes outside ASCII must
// match exactly. "ENGLISH" equals "english". The length check keeps the shared index within both
// strings.
bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<Language> ParseLanguage(std::string_view name)
{
    const engine::EnumInfo* info = engine::TypeRegistry::Main().FindEnum(typeid(Language));
    // An enumeration that is not registered gives the same result as an unknown name, so a caller
    // cannot tell the two apart.
    if (info == nullptr) {
        return std::nullopt;
    }
    // Names must match as a whole: "chinese" gives Chinese (6), never ChineseSimplified (40), and
    // an empty name matches nothing. No two registered names are equal when case is ignored, so
    // the order of the entries does not affect the result.
    for (const auto& [entry, value] : info->entries()) {
        if (SameIgnoringCase(entry, name)) {
            return static_cast<Language>(value);
        }
    }
    return std::nullopt;
}

void RegisterLanguage(engine::TypeRegistry& registry)
{
    // The names are written out by hand, so a language added to the enumeration must be added here
    // as well, or ParseLanguage will not find it. Hungarian and Hugarian both stand for 18, so
    // either spelling parses to the same language. Unknown is an ordinary entry: parsing "unknown"
    // gives Language::Unknown (42), not an empty result.
    registry.Enum<Language>("QX.Vantel.Localization.Language", engine::TypeGroup::Framework,
                            {{"Afrikaans", Language::Afrikaans},
                             {"Arabic", Language::Arabic},
                             {"Basque", Language::Basque},
                             {"Belarusian", Language::Belarusian},
                             {"Bulgarian", Language::Bulgarian},
                             {"Catalan", Language::Catalan},
                             {"Chinese", Language::Chinese},
                             {"Czech", Language::Czech},
                             {"Danish", Language::Danish},
                             {"Dutch", Language::Dutch},
                             {"English", Language::English},
                             {"Estonian", Language::Estonian},
                             {"Faroese", Language::Faroese},
                             {"Finnish", Language::Finnish},
                             {"French", Language::French},
                             {"German", Language::German},
                             {"Greek", Language::Greek},
                             {"Hebrew", Language::Hebrew},
                             {"Hungarian", Language::Hungarian},
                             {"Hugarian", Language::Hugarian},
                             {"Icelandic", Language::Icelandic},
                             {"Indonesian", Language::Indonesian},
                             {"Italian", Language::Italian},
                             {"Japanese", Language::Japanese},
                             {"Korean", Language::Korean},
                             {"Latvian", Language::Latvian},
                             {"Lithuanian", Language::Lithuanian},
                             {"Norwegian", Language::Norwegian},
                             {"Polish", Language::Polish},
                             {"Portuguese", Language::Portuguese},
                             {"Romanian", Language::Romanian},
                             {"Russian", Language::Russian},
                             {"SerboCroatian", Language::SerboCroatian},
                             {"Slovak", Language::Slovak},
                             {"Slovenian", Language::Slovenian},
                             {"Spanish", Language::Spanish},
                             {"Swedish", Language::Swedish},
                             {"Thai", Language::Thai},
                             {"Turkish", Language::Turkish},
                             {"Ukrainian", Language::Ukrainian},
                             {"Vietnamese", Language::Vietnamese},
                             {"ChineseSimplified", Language::ChineseSimplified},
                             {"ChineseTraditional", Language::ChineseTraditional},
                             {"Unknown", Language::Unknown},
                             {"Filipino", Language::Filipino}});
}

} // namespace QX::Vantel::Localization
