#pragma once
// Text helpers: null and blank tests, bracketed list texts, marker cuts, English word helpers, clock texts,
// character-class strips over fixed regular expressions, rich-text colour tags, and four large-number
// notations. Lengths and indexes count UTF-16 units. The regular expressions are compiled once, on first
// use, and may be shared between threads; nothing else is stored.
//
// Value texts (list elements, dictionary keys and values, ObjectToString): null (nullptr, an empty optional,
// a null pointer) prints "null" ("" as a dictionary value of DictionaryToString); bool "True"/"False";
// numbers in the invariant culture, since these texts are stored and read back; texts as they are; a nested
// dictionary or list as its own bracketed text; a type with FormatValue (see CompositeFormat.h) by it.

#include "platform/base/CompositeFormat.h"
#include "platform/base/Culture.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Regex.h"
#include "platform/base/Utf16.h"
#include "vantel/utils/StringFormatType.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace ui {
class Text;
} // namespace ui

namespace QX::Vantel {

namespace detail {

template <typename T> inline constexpr bool kIsOptional = false;
template <typename T> inline constexpr bool kIsOptional<std::optional<T>> = true;
template <typename T> inline constexpr bool kIsVariant = false;
template <typename... T> inline constexpr bool kIsVariant<std::variant<T...>> = true;
template <typename T> inline constexpr bool kIsSmartPointer = false;
template <typename T, typename D> inline constexpr bool kIsSmartPointer<std::unique_ptr<T, D>> = true;
template <typename T> inline constexpr bool kIsSmartPointer<std::shared_ptr<T>> = true;

// A container of key-value pairs (std::map, base::OrderedMap ...).
template <typename T>
concept MapLike = std::ranges::input_range<T> && requires
{
    typename T::key_type;
    typename T::mapped_type;
};

// Anything that is not a text, for the forms that first take a value's text.
template <typename T>
concept NotText = !std::convertible_to<const T&, std::string_view>;

} // namespace detail

class StringUtils
{
public:
    StringUtils() = delete;

    // Ported patterns (the CJK range is written \x{...}; the "-" of the name classes is escaped).
    static constexpr std::string_view PATTERN_CHS_CHT = "[\\x{4e00}-\\x{9fa5}]";
    static constexpr std::string_view PATTERN_EN_NUM = "[a-zA-Z0-9\\(\\)_\\-\\.\\!\\@]";
    static constexpr std::string_view DEFAULT_NOTATION_FORMATTING = "0.##";

    // Any character that is not a decimal digit (Unicode Nd).
    static const base::Regex& REGEX_NON_DIGIT();
    // Not a digit and not ".".
    static const base::Regex& REGEX_NON_NUMBER();
    static const base::Regex& REGEX_NON_ALPHANUMERIC();
    static const base::Regex& REGEX_ALPHANUMERIC();
    // One CJK unified ideograph, U+4E00 to U+9FA5.
    static const base::Regex& REGEX_CHS_CHT();
    // An ASCII letter or digit, or one of ( ) _ - . ! @.
    static const base::Regex& REGEX_EN_NUM();
    // Not a letter, a decimal digit, "-" or "_" (and, for the path form, not "/").
    static const base::Regex& RX_VAR_NAME();
    static const base::Regex& RX_VAR_PATH();
    // The fixed "en-US" culture that analytics numbers are written in.
    static const base::Culture& Culture_Info();

    static constexpr std::array<std::string_view, 9> latin = {"mi",    "bi",    "tri",  "quadri", "quinti",
                                                              "sexti", "septi", "octi", "noni"};
    static constexpr std::array<std::string_view, 9> ones = {"un", "duo",   "tre",  "quattuor", "quinqua",
                                                             "se", "septe", "octo", "nove"};
    static constexpr std::array<std::string_view, 9> tens = {"deci",        "viginti",      "triginta",
                                                             "quadraginta", "quinquaginta", "sexaginta",
                                                             "septuaginta", "octoginta",    "nonaginta"};
    static constexpr std::array<std::string_view, 9> hundreds = {"centi",        "ducenti",    "trecenti",
                                                                 "quadringenti", "quingenti",  "sescenti",
                                                                 "septingenti",  "octingenti", "nongenti"};
    // One suffix per power of one thousand, index 0 standing for 10^3.
    static constexpr std::array<std::string_view, 103> kmbBase = {
        "K",    "M",    "B",    "T",    "Qa",   "Qt",   "Sx",   "Sp",   "Oc",   "No",   "Dc",   "UDc",     "DDc",
        "TDc",  "QaDc", "QtDc", "SxDc", "SpDc", "ODc",  "NDc",  "Vg",   "UVg",  "DVg",  "TVg",  "QaVg",    "QtVg",
        "SxVg", "SpVg", "OVg",  "NVg",  "Tg",   "UTg",  "DTg",  "TTg",  "QaTg", "QtTg", "SxTg", "SpTg",    "OTg",
        "NTg",  "Qd",   "UQd",  "DQd",  "TQd",  "QaQd", "QtQd", "SxQd", "SpQd", "OQd",  "NQd",  "Qi",      "UQi",
        "DQi",  "TQi",  "QaQi", "QtQi", "SxQi", "SpQi", "OQi",  "NQi",  "Se",   "USe",  "DSe",  "TSe",     "QaSe",
        "QtSe", "SxSe", "SpSe", "OSe",  "NSe",  "St",   "USt",  "DSt",  "TSt",  "QaSt", "QtSt", "SxSt",    "SpSt",
        "OSt",  "NSt",  "Og",   "UOg",  "DOg",  "TOg",  "QaOg", "QtOg", "SxOg", "SpOg", "OOg",  "NOg",     "Nn",
        "UNn",  "DNn",  "TNn",  "QaNn", "QtNn", "SxNn", "SpNn", "ONn",  "NNn",  "Ce",   "UCe",  "Infinity"};
    static constexpr std::array<std::string_view, 4> basicKMB = {"K", "M", "B", "T"};
    static constexpr std::array<char, 26> letters = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M',
                                                     'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z'};

    // True for null or "" (and, for the white-space form, white space only).
    static bool IsNullOrEmpty(const std::optional<std::string>& s);
    static bool IsNullOrEmpty(const std::string& s) { return s.empty(); }
    static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
    static bool IsNullOrEmpty(const char* s) { return s == nullptr || *s == '\0'; }
    static bool IsNullOrWhiteSpace(const std::optional<std::string>& s);
    static bool IsNullOrWhiteSpace(const std::string& s) { return IsNullOrWhiteSpace(std::string_view(s)); }
    static bool IsNullOrWhiteSpace(std::string_view s);
    static bool IsNullOrWhiteSpace(const char* s);

    // Composite formatting ("{0}") in the current culture; see base::Format.
    template <typename... Args> static std::string Format(std::string_view format, const Args&... args)
    {
        return base::Format(format, args...);
    }
    // The texts joined with nothing between them.
    template <typename... Texts> static std::string BuildString(const Texts&... strings)
    {
        static_assert((std::convertible_to<const Texts&, std::string_view> && ...), "BuildString joins texts");
        std::string out;
        (out.append(std::string_view(strings)), ...);
        return out;
    }

    // True for a dotted-quad IPv4 address or an IPv6 address (optionally with a "%zone").
    static bool IsValidIP(std::string_view s);
    // True for an absolute "http" or "https" address with a host (scheme letters in any case).
    static bool IsValidWebURL(std::string_view path);
    // True when the text holds at least one CJK ideograph; IsChinese compiles the pattern on each call.
    static bool IsChinese(std::string_view s);
    static bool ContainChinese(std::string_view s);
    // True when the text holds at least one character of REGEX_EN_NUM (a containment test).
    static bool IsEngOrNum(std::string_view s);
    static bool ContainEngOrNum(std::string_view s);
    // 0 for blank text; otherwise the number of "\n" plus one.
    static std::int32_t CountLines(std::string_view str);
    // Puts the text on the system clipboard through the engine. Main thread.
    static void CopyToClipboard(const std::string& str);
    // Fits the text's rectangle to its text: height = the preferred height at the rectangle's width plus
    // half the font size (integer half); the width stays. Main thread. A null text throws.
    static void BestFitHeight(ui::Text* text);

    // "null" for a null container, "[]" for an empty one, else "[" + the element texts with `seperator`
    // between them + "]". A null element prints "null". The four names are one operation.
    template <std::ranges::input_range R> static std::string ArrayToString(const R& array, std::string_view seperator)
    {
        return BracketedList(array, seperator);
    }
    template <std::ranges::input_range R> static std::string ArrayToString(const R* array, std::string_view seperator)
    {
        return array == nullptr ? std::string("null") : BracketedList(*array, seperator);
    }
    template <std::ranges::input_range R> static std::string ListToString(const R& list, std::string_view seperator)
    {
        return BracketedList(list, seperator);
    }
    template <std::ranges::input_range R> static std::string ListToString(const R* list, std::string_view seperator)
    {
        return list == nullptr ? std::string("null") : BracketedList(*list, seperator);
    }
    template <std::ranges::input_range R>
    static std::string CollectionToString(const R& coll, std::string_view seperator)
    {
        return BracketedList(coll, seperator);
    }
    template <std::ranges::input_range R>
    static std::string CollectionToString(const R* coll, std::string_view seperator)
    {
        return coll == nullptr ? std::string("null") : BracketedList(*coll, seperator);
    }

    // "null" for null, "[]" when empty, else "[" + "{key:value}" per entry in enumeration order, joined by
    // "," + "]". A list value is written as its list text with ",", a dictionary value recursively, a null
    // value as nothing.
    template <detail::MapLike M> static std::string DictionaryToString(const M& dict)
    {
        std::string out;
        AppendDictionary(out, dict);
        return out;
    }
    template <detail::MapLike M> static std::string DictionaryToString(const M* dict)
    {
        return dict == nullptr ? std::string("null") : DictionaryToString(*dict);
    }
    // No brackets: key, `seperator`, value, `valueSeperator` for each entry, all concatenated (the last
    // valueSeperator stays). A null value prints nothing.
    template <detail::MapLike M>
    static std::string DictionaryToString(const M& dic, std::string_view seperator, std::string_view valueSeperator)
    {
        std::string out;
        for (const auto& [key, value] : dic) {
            AppendValue(out, key, "");
            out += seperator;
            AppendValue(out, value, "");
            out += valueSeperator;
        }
        return out;
    }
    // A dictionary by DictionaryToString, any other container by ListToString(obj, ","), a text as it is,
    // anything else by its value text; null gives "null".
    template <typename T> static std::string ObjectToString(const T& obj)
    {
        std::string out;
        AppendValue(out, obj, "null");
        return out;
    }

    // Every piece between an occurrence of startSign and the next endSign after it, in order; text after a
    // start marker without an end marker is ignored. Throws ArgumentException when both markers are empty.
    static std::vector<std::string> SplitBetweenTwoChar(std::string_view value, std::string_view startSign,
                                                        std::string_view endSign);
    // Unit index of the n-th occurrence of c (n from 1); -1 when there are fewer, or n is below 1.
    static std::int32_t IndexOfNth(std::string_view str, char16_t c, std::int32_t n);
    // The text after / before the last occurrence of delimiter; the whole text when it is absent.
    static std::string SubstringAfterLast(std::string_view s, std::string_view delimiter);
    static std::string SubstringBeforeLast(std::string_view s, std::string_view delimiter);
    static std::string StripBeforeLast(std::string_view s, std::string_view delimiter);
    // The text up to and including the first character of the last occurrence of delimiter; the whole text
    // when it is absent (or empty).
    static std::string StripAfterLast(std::string_view s, std::string_view delimiter);
    // When the first "(" stands at index 1 or later, every occurrence of the text from it through the first
    // ")" is removed. Throws ArgumentOutOfRangeException when that ")" is missing or stands before the "(".
    static std::string StripParenthesis(std::string_view s);
    // Every " " removed (three names for one operation).
    static std::string StripSpaces(std::string_view s);
    static std::string TrimSpaces(std::string_view s);
    static std::string ProcessScriptName(std::string_view text);
    // "." to " ", title case, and the last word: "a.b.c" gives "C".
    static std::string ProcessNamespace(std::string_view text);
    // Every character RX_VAR_NAME (RX_VAR_PATH when isPath) matches replaced by "-".
    static std::string ProcessID(std::string_view text, bool isPath);
    // A person-like name shortened to about maxLength units: "First Sec." or "First Second Th."; a single
    // word is cut to maxLength - 1 units and "." (ArgumentOutOfRangeException when maxLength is below 1).
    static std::string StripName(std::string_view name, std::int32_t maxLength);

    // The text without REGEX_NON_DIGIT / REGEX_NON_NUMBER / REGEX_NON_ALPHANUMERIC matches.
    static std::string StripNonDigit(std::string_view s);
    static std::string StripNonNumber(std::string_view s);
    static std::string StripNonAlphanumeric(std::string_view s);
    // Every ASCII letter and digit replaced by "?".
    static std::string MarkMystery(std::string_view s);
    // StripNonDigit of the text as a 32-bit integer; defaultValue when that is empty or overflows.
    static std::int32_t ParseToInt(std::string_view s, std::int32_t defaultValue);
    // StripNonNumber of the text as a number with "." as its decimal point, whatever the culture;
    // defaultValue when that is not a number (empty, two points) or lies past the 96-bit decimal range.
    static double ParseToDecimal(std::string_view s, double defaultValue);
    // The runs of digits that fit a 32-bit integer, in order.
    static std::vector<std::int32_t> ExtractIntegersFromString(std::string_view input);
    // A space before every capital that does not begin a word: "SoundSettings" gives "Sound Settings".
    static std::string CamelCaseToSpace(std::string_view s);

    // "_" and "-" to spaces, then invariant title case ("sound_settings" gives "Sound Settings").
    static std::string Humanize(std::string_view source);
    template <detail::NotText T> static std::string Humanize(const T& source)
    {
        return Humanize(ObjectToString(source));
    }
    // The first character upper-cased (invariant), the rest unchanged.
    static std::string ToUCFirst(std::string_view s);
    // s when num is 1 or less; else a final "y" becomes "ies", a final "th" gets "es" ("monthes"), a final "s"
    // stays, and anything else gets "s".
    static std::string ToPlural(std::string_view s, std::int32_t num);
    // "ies" -> "y", else a final "es" dropped, else a final "s" dropped.
    static std::string ToSingular(std::string_view s);
    // 0 "I", 1 "II", 2 "III"; "" otherwise.
    static std::string ToRomanString(std::int32_t i);
    // 2 "Double" to 5 "Quintuple"; "" otherwise.
    static std::string MultiplerString(std::int32_t i);
    // "<color=#" + color (six hexadecimal digits) + ">" + txt + "</color>".
    static std::string ToColor(std::string_view txt, std::string_view color);
    static std::string ToRed(std::string_view txt) { return ToColor(txt, "ff0000"); }
    static std::string ToGreen(std::string_view txt) { return ToColor(txt, "00ff00"); }
    static std::string ToBlue(std::string_view txt) { return ToColor(txt, "0000ff"); }
    static std::string ToBlack(std::string_view txt) { return ToColor(txt, "000000"); }

    // "MM:SS": whole minutes rounded down, seconds modulo 60 rounded half to even, each "D2" (59.6 gives
    // "00:60").
    static std::string SecondsToMinutesStr(float seconds);
    // "HH:MM:SS" likewise; hours may take more than two digits.
    static std::string SecondsToHoursStr(float seconds);

    // The notation `format` picks, with "0.##" or stringFormat, in the current culture. None gives the
    // value's own text (a float keeps its 7 significant digits); the notations widen a float to double.
    static std::string ToFormattedString(double value, StringFormatType format);
    static std::string ToFormattedString(float value, StringFormatType format);
    static std::string ToFormattedString(double value, StringFormatType format, std::string_view stringFormat);
    static std::string ToFormattedString(float value, StringFormatType format, std::string_view stringFormat);
    // Each notation writes values below its threshold, NaN and the infinities plainly with `format`.
    // Below 10^6 plainly; else "<significand>e+<exponent>" ("1.23e+6").
    static std::string ToScientificNotationString(double input, std::string_view format);
    // Below 10^6 plainly; else "<value> <name>llion" ("1.5 million", "2.5 decillion"); the value never
    // rounds up into the next thousand.
    static std::string ToLatinNotationString(double input, std::string_view format);
    // Below 1000 plainly; else the value of its group of thousands and its kmbBase suffix ("1.5K", "2Qa").
    static std::string ToKMBNotationString(double input, std::string_view format);
    // Below 1000 plainly; else K, M, B, T, then AA, BB ... ZZ, AAA ...
    static std::string ToAlphabetNotationString(double input, std::string_view format);
    // exponent = the integer part of log10(input) (saturated to 0..65535); significand = input * 0.1^exponent.
    static void GetScientificNotation(double input, double& significand, std::uint16_t& exponent);

private:
    template <std::ranges::input_range R> static std::string BracketedList(const R& list, std::string_view seperator)
    {
        std::string out;
        AppendList(out, list, seperator);
        return out;
    }

    template <std::ranges::input_range R>
    static void AppendList(std::string& out, const R& list, std::string_view seperator)
    {
        out += '[';
        bool any = false;
        for (const auto& element : list) {
            AppendValue(out, element, "null");
            out += seperator;
            any = true;
        }
        if (any)
            out.resize(out.size() - seperator.size());
        out += ']';
    }

    template <typename M> static void AppendDictionary(std::string& out, const M& dict)
    {
        out += '[';
        bool any = false;
        for (const auto& [key, value] : dict) {
            out += '{';
            AppendValue(out, key, "");
            out += ':';
            AppendValue(out, value, "");
            out += "},";
            any = true;
        }
        if (any)
            out.pop_back();
        out += ']';
    }

    // The text of one value (see the top of this file); nullText stands for a null value.
    template <typename T> static void AppendValue(std::string& out, const T& value, std::string_view nullText)
    {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<V, std::nullptr_t>) {
            out += nullText;
        } else if constexpr (std::is_same_v<V, bool>) {
            out += value ? "True" : "False";
        } else if constexpr (std::is_same_v<V, char>) {
            out += value;
        } else if constexpr (std::is_same_v<V, char16_t> || std::is_same_v<V, char32_t>) {
            base::Text::AppendUtf8(out, static_cast<char32_t>(value));
        } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
            if (value == nullptr)
                out += nullText;
            else
                out += value;
        } else if constexpr (std::is_arithmetic_v<V>) {
            base::AppendFormatted(
                out,
                static_cast<std::conditional_t<std::is_floating_point_v<V>, V, base::detail::FixedWidth<V>>>(value), "",
                base::Culture::Invariant());
        } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            out += std::string_view(value);
        } else if constexpr (detail::kIsOptional<V> || detail::kIsSmartPointer<V> || std::is_pointer_v<V>) {
            if (!value)
                out += nullText;
            else
                AppendValue(out, *value, nullText);
        } else if constexpr (detail::kIsVariant<V>) {
            std::visit([&](const auto& alternative) { AppendValue(out, alternative, nullText); }, value);
        } else if constexpr (base::HasFormatValue<V>) {
            out += FormatValue(value, "", base::Culture::Invariant());
        } else if constexpr (detail::MapLike<V>) {
            AppendDictionary(out, value);
        } else if constexpr (std::ranges::input_range<V>) {
            AppendList(out, value, ",");
        } else {
            static_assert(sizeof(V) == 0, "this type has no value text; give it a FormatValue");
        }
    }
};

} // namespace QX::Vantel
