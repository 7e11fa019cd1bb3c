#pragma once
// The device's language as the engine names it. The phone reports one of a fixed list of languages; here
// the environment's locale stands in for the phone's setting: LC_ALL, then LC_MESSAGES, then LANG (the
// first one set decides, as the C library does), its language code mapped to the engine's English name.
// A locale with no matching language (and "C" or "POSIX") is Unknown.

#include <string_view>

namespace engine {

// In the engine's order; Hungarian has the older name Hugarian as well.
enum class SystemLanguage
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
    Hungarian = 18,
    Hugarian = 18,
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
    Unknown = 42
};

class SystemLanguageInfo
{
public:
    SystemLanguageInfo() = delete;

    // The device's language, read from the environment at each call.
    static SystemLanguage systemLanguage();
    // The device's locale name: the first of LC_ALL, LC_MESSAGES and LANG that is set; "" when none is.
    static std::string_view CurrentLocale();
    // The language of a locale name such as "pt_BR.UTF-8" or "zh-TW": Chinese for "zh" alone,
    // ChineseSimplified for China and Singapore, ChineseTraditional for Taiwan, Hong Kong and Macao.
    static SystemLanguage FromLocale(std::string_view locale);
    // The engine's English name of a language ("Hungarian" for 18).
    static std::string_view Name(SystemLanguage language);
};

} // namespace engine
