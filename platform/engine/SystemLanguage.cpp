/*
 * Turns the environment's locale into one of the engine's languages and languages into names.
 * systemLanguage takes the string from CurrentLocale and passes it to FromLocale, which strips the
 * encoding, splits language from region and searches kCodes. Name works separately, indexing
 * kNames by enum value. Both tables are constant and nothing is cached, so a changed environment
 * shows at the next call.
 */
#include "platform/engine/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {

namespace {

// Indexed by the enum's numeric value, so the order must match SystemLanguage exactly;
// "ChineseSimplified" sits at 40. "Unknown" must stay last, since Name falls back to the final
// entry.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

// ISO 639 codes (two letters, or three where no two-letter code exists) of the engine's languages.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 47> kCodes = {{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
}};

// Changes only A to Z and ignores the C locale, so the result does not depend on the setting being
// examined.
char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        c = Lower(c);
    }
    return out;
}

} // namespace

SystemLanguage SystemLanguageInfo::FromLocale(std::string_view locale)
{
    // Drops the encoding and modifier first, so they cannot end up in the region: "pt_BR.UTF-8"
    // becomes "pt_BR", then "pt" and "br".
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t cut = locale.find_first_of("_-");
    const std::string language = LowerAscii(locale.substr(0, cut));
    // Without a separator the whole text is the language and the region stays empty; adding 1 to
    // npos would wrap to 0 and copy the language into the region.
    const std::string region = cut == std::string_view::npos ? std::string() : LowerAscii(locale.substr(cut + 1));
    // Compares whole codes, so "C" becomes "c", matches no entry and ends as Unknown. Several
    // codes may share a language, as "no", "nb" and "nn" do.
    for (const auto& [code, value] : kCodes) {
        if (code != language) {
            continue;
        }
        // Only Chinese depends on the region: "zh-TW" gives ChineseTraditional, while "zh" alone
        // or with an unlisted region falls through to plain Chinese.
        if (value == SystemLanguage::Chinese) {
            if (region == "cn" || region == "sg" || region == "hans") {
                return SystemLanguage::ChineseSimplified;
            }
            if (region == "tw" || region == "hk" || region == "mo" || region == "hant") {
                return SystemLanguage::ChineseTraditional;
            }
        }
        return value;
    }
    return SystemLanguage::Unknown;
}

std::string_view SystemLanguageInfo::CurrentLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to empty text counts as unset: with LC_ALL empty, LC_MESSAGES absent and
        // LANG "de_DE.UTF-8", LANG decides.
        if (value != nullptr && *value != '\0') {
            // The view points into the environment's own storage, so use or copy it before
            // anything changes that variable.
            return value;
        }
    }
    return {};
}

SystemLanguage SystemLanguageInfo::systemLanguage()
{
    const std::string_view locale = CurrentLocale();
    return locale.empty() ? SystemLanguage::Unknown : FromLocale(locale);
}

std::string_view SystemLanguageInfo::Name(SystemLanguage language)
{
    // A negative value becomes a huge unsigned index, so the single bound check catches values on
    // both sides of the range.
    const auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames.back();
}

} // namespace engine
