/*
 * Provides text helpers: pattern tests, cutting and renaming, number parsing, time strings and
 * short notations for large numbers. Strings are UTF-8, but the positions and lengths given to
 * Text::Substring count UTF-16 units and must not be mixed with byte offsets. The number parsers
 * cut the text down with a regex and then try to parse what is left in the invariant culture.
 * Notation starts at ToFormattedString, which picks a writer; the writers return small, negative
 * and non-finite values plainly and let GetScientificNotation split the rest, so that the exponent
 * selects the suffix.
 */
#include "vantel/utils/StringUtils.h"

#include "platform/base/Exceptions.h"
#include "platform/base/NumberParse.h"
#include "platform/base/Text.h"
#include "platform/engine/GUIUtility.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cmath>
#include <limits>
#include <netinet/in.h>

namespace QX::Vantel {

namespace {

namespace Text = base::Text;

// The largest magnitude a 96-bit decimal holds; ParseToDecimal fails past it as that type did.
constexpr double kDecimalMax = 79228162514264337593543950335.0;

// Built on the first call and then kept; C++ guarantees a single construction even when several
// threads arrive together. The other regex accessors here work the same way.
const base::Regex& RegexNonDigitRun()
{
    static const base::Regex regex(R"(\D+)");
    return regex;
}

const base::Regex& RegexInnerCapital()
{
    // \B leaves out a capital at the start of a word, so the first letter and one after a space do
    // not match. The group is what "$1" in CamelCaseToSpace refers to.
    static const base::Regex regex(R"((\B[A-Z]))");
    return regex;
}

std::string RemoveSpaces(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    // Comparing bytes is enough: in UTF-8 the space byte does not occur inside a longer sequence.
    // Tabs and other blanks stay.
    for (const char c : s) {
        if (c != ' ')
            out += c;
    }
    return out;
}

// The host of an address, as the part of a URI between "//" and the first "/", "?" or "#", without any
// "user@" and ":port". False when it is empty or holds characters no host may hold.
bool IsValidAuthority(std::string_view authority)
{
    // The last "@" counts, so a user part that contains "@" itself is dropped whole.
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string_view host = authority;
    std::string_view port;
    // An IPv6 host stands in brackets because its own colons would otherwise be taken for the port
    // separator. "[fe80::1%eth0]:8080" gives the host "fe80::1%eth0" and the port "8080".
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return false;
        host = authority.substr(1, close - 1);
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return false;
            port = rest.substr(1);
        }
        in6_addr address{};
        // inet_pton does not accept a zone, so the part from "%" on is cut; without "%" the find
        // gives npos and the whole host is kept.
        const std::string hostText(host.substr(0, host.find('%')));
        if (inet_pton(AF_INET6, hostText.c_str(), &address) != 1)
            return false;
    } else {
        const std::size_t colon = authority.rfind(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
        }
        if (host.empty())
            return false;
        for (const char c : host) {
            // The cast is needed because char may be signed, which would make bytes from 0x80 up
            // negative. Those bytes belong to non-ASCII letters in UTF-8 and are allowed.
            const auto u = static_cast<unsigned char>(c);
            const bool allowed = u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                 (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
            if (!allowed)
                return false;
        }
    }
    // A missing port and an empty one, as in "host:", are both accepted.
    if (port.empty())
        return true;
    // Five digits keep the sum below at 99999 or less, so it cannot overflow before the range
    // test.
    if (port.size() > 5)
        return false;
    std::int32_t value = 0;
    for (const char c : port) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value <= 65535;
}

// The link letter between the units and tens words of a short-scale name.
std::string_view LatinLink(std::uint32_t units, std::uint32_t tens, std::uint32_t hundreds)
{
    // Units 7 and 9 link with "n" or "m", units 3 and 6 with "s" or "x", and the others with
    // nothing. The tens digit decides; when it is 0 the hundreds word follows directly, so the
    // hundreds digit decides instead. For example, units 7 with tens 2 give "m", and units 6 with
    // tens 8 give "x".
    if (units == 7 || units == 9) {
        switch (tens) {
        case 1:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            return "n";
        case 2:
        case 8:
            return "m";
        case 9:
            return "";
        case 0:
            return hundreds == 8 ? "m" : (hundreds == 9 ? "" : "n");
        default:
            return "";
        }
    }
    if (units == 3 || units == 6) {
        switch (tens) {
        case 2:
        case 3:
        case 4:
        case 5:
            return "s";
        case 8:
            return units == 6 ? "x" : "s";
        case 0:
            return hundreds == 1 || hundreds == 3 || hundreds == 4 || hundreds == 5 || hundreds == 8 ? "s" : "";
        default:
            return "";
        }
    }
    return "";
}

// The value of the group of thousands: significand * 10^(exponent mod 3).
double GroupValue(double significand, std::uint16_t exponent)
{
    // A significand of 1.5 with exponent 4 gives 1.5 * 10 = 15, the number shown before the suffix
    // for thousands.
    return significand * std::pow(10.0, exponent % 3);
}

bool IsPlainForNotation(double input, double threshold)
{
    // Negative values fall below the threshold and count as plain too. What passes is finite and
    // large enough that the callers' exponent / 3 - 1 does not go below zero.
    return input < threshold || std::isnan(input) || std::isinf(input);
}

} // namespace

const base::Regex& StringUtils::REGEX_NON_DIGIT()
{
    static const base::Regex regex(R"([^\d])");
    return regex;
}

const base::Regex& StringUtils::REGEX_NON_NUMBER()
{
    static const base::Regex regex(R"([^\d\.])");
    return regex;
}

const base::Regex& StringUtils::REGEX_NON_ALPHANUMERIC()
{
    static const base::Regex regex("[^a-zA-Z0-9]");
    return regex;
}

const base::Regex& StringUtils::REGEX_ALPHANUMERIC()
{
    static const base::Regex regex("[a-zA-Z0-9]");
    return regex;
}

const base::Regex& StringUtils::REGEX_CHS_CHT()
{
    static const base::Regex regex(PATTERN_CHS_CHT);
    return regex;
}

const base::Regex& StringUtils::REGEX_EN_NUM()
{
    static const base::Regex regex(PATTERN_EN_NUM);
    return regex;
}

const base::Regex& StringUtils::RX_VAR_NAME()
{
    // Matches what an identifier may not hold: anything but letters and decimal digits of any
    // script, "-" and "_".
    static const base::Regex regex(R"([^\p{L}\p{Nd}\-_])");
    return regex;
}

const base::Regex& StringUtils::RX_VAR_PATH()
{
    // As RX_VAR_NAME, but "/" is kept too, so the segments of a path stay apart.
    static const base::Regex regex(R"([^\p{L}\p{Nd}\-_\/])");
    return regex;
}

const base::Culture& StringUtils::Culture_Info()
{
    return base::Culture::EnUS();
}

bool StringUtils::IsNullOrEmpty(const std::optional<std::string>& s)
{
    return !s.has_value() || s->empty();
}

bool StringUtils::IsNullOrWhiteSpace(const std::optional<std::string>& s)
{
    // The explicit string_view is needed: a std::string converts equally well to the optional
    // overload, and the call would be ambiguous.
    return !s.has_value() || IsNullOrWhiteSpace(std::string_view(*s));
}

bool StringUtils::IsNullOrWhiteSpace(std::string_view s)
{
    std::size_t offset = 0;
    // Steps by code point, as NextCodePoint moves offset past a whole UTF-8 sequence. An empty
    // string skips the loop and counts as blank.
    while (offset < s.size()) {
        if (!Text::IsWhiteSpace(Text::NextCodePoint(s, offset)))
            return false;
    }
    return true;
}

bool StringUtils::IsNullOrWhiteSpace(const char* s)
{
    // The null test must come first, since a string_view cannot be built from a null pointer.
    return s == nullptr || IsNullOrWhiteSpace(std::string_view(s));
}

bool StringUtils::IsValidIP(std::string_view s)
{
    if (s.empty())
        return false;
    // inet_pton needs a terminated string, which a string_view does not promise. For IPv4 it wants
    // four decimal parts, so "1.2.3" is refused.
    const std::string text(s);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1)
        return true;
    // An IPv6 address may name its zone after "%".
    const std::size_t percent = text.find('%');
    // "fe80::1%" names no zone and is refused, while "fe80::1%eth0" goes on with "fe80::1".
    if (percent != std::string::npos && percent + 1 == text.size())
        return false;
    in6_addr v6{};
    return inet_pton(AF_INET6, text.substr(0, percent).c_str(), &v6) == 1;
}

bool StringUtils::IsValidWebURL(std::string_view path)
{
    const std::string trimmed = Text::Trim(path);
    std::string_view uri = trimmed;
    const std::size_t colon = uri.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string scheme = Text::ToLowerInvariant(uri.substr(0, colon));
    if (scheme != "http" && scheme != "https")
        return false;
    uri.remove_prefix(colon + 1);
    if (uri.substr(0, 2) != "//")
        return false;
    uri.remove_prefix(2);
    const std::string_view authority = uri.substr(0, uri.find_first_of("/?#"));
    // Control characters are refused in the path and query as well, not just in the host.
    for (const char c : uri) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    }
    return IsValidAuthority(authority);
}

bool StringUtils::IsChinese(std::string_view s)
{
    return base::Regex::IsMatch(s, PATTERN_CHS_CHT);
}

bool StringUtils::ContainChinese(std::string_view s)
{
    return REGEX_CHS_CHT().IsMatch(s);
}

bool StringUtils::IsEngOrNum(std::string_view s)
{
    return base::Regex::IsMatch(s, PATTERN_EN_NUM);
}

bool StringUtils::ContainEngOrNum(std::string_view s)
{
    return REGEX_EN_NUM().IsMatch(s);
}

std::int32_t StringUtils::CountLines(std::string_view str)
{
    if (IsNullOrWhiteSpace(str))
        return 0;
    // Text without a line break is one line and each "\n" adds one, so "a\nb" and "a\n" both give
    // 2. "\r\n" counts once, through its "\n".
    std::int32_t count = 1;
    for (const char c : str) {
        if (c == '\n')
            ++count;
    }
    return count;
}

void StringUtils::BestFitHeight(ui::Text* text)
{
    if (text == nullptr) {
        throw base::ArgumentNullException("text");
    }
    auto* rect = dynamic_cast<ui::RectTransform*>(text->transform());
    if (rect == nullptr) {
        return; // a text outside a canvas has no rectangle to fit
    }
    const engine::Rect current = rect->rect();
    // The measure works in unscaled canvas units, so a canvas scale factor would multiply and divide out.
    const float wanted = text->GetPreferredHeight(current.width()) + static_cast<float>(text->fontSize() / 2);
    // An already fitting height is not written again, which spares a needless layout change.
    if (std::abs(wanted - current.height()) > engine::Mathf::Epsilon) {
        rect->SetSizeDelta({current.width(), wanted});
    }
}

void StringUtils::CopyToClipboard(const std::string& str)
{
    engine::GUIUtility::SetSystemCopyBuffer(str);
}

std::vector<std::string> StringUtils::SplitBetweenTwoChar(std::string_view value, std::string_view startSign,
                                                          std::string_view endSign)
{
    // With both markers empty each search would succeed at once and consume nothing, so the loop
    // would never end. One non-empty marker is enough to move on.
    if (startSign.empty() && endSign.empty())
        throw base::ArgumentException("The start and end markers cannot both be empty.", "startSign");
    std::vector<std::string> pieces;
    std::string_view rest = value;
    while (true) {
        const std::size_t start = rest.find(startSign);
        if (start == std::string_view::npos)
            break;
        const std::size_t begin = start + startSign.size();
        const std::size_t end = rest.find(endSign, begin);
        // A start marker without an end after it finishes the search, and the pieces found so far
        // are returned.
        if (end == std::string_view::npos)
            break;
        pieces.emplace_back(rest.substr(begin, end - begin));
        // The search resumes behind the end marker, so equal markers are used up in pairs:
        // "|a|b|c|" split at "|" gives "a" and "c".
        rest.remove_prefix(end + endSign.size());
    }
    return pieces;
}

std::int32_t StringUtils::IndexOfNth(std::string_view str, char16_t c, std::int32_t n)
{
    if (n < 1)
        return -1;
    // Both the character and the result are in UTF-16 units, so the index is not a byte offset
    // into str when the text is not ASCII.
    const std::u16string units = Text::ToUtf16(str);
    std::int32_t seen = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // seen grows just on a match, because && skips the increment otherwise. The second "." in
        // "a.b.c" gives index 3.
        if (units[i] == c && ++seen == n)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::string StringUtils::SubstringAfterLast(std::string_view s, std::string_view delimiter)
{
    // For "a/b/c" and "/" the index is 3 and the rest from 4 on is "c". A delimiter that does not
    // occur leaves the text whole.
    const std::int32_t index = Text::LastIndexOf(s, delimiter);
    if (index < 0)
        return std::string(s);
    return Text::Substring(s, index + Text::Utf16Length(delimiter));
}

std::string StringUtils::SubstringBeforeLast(std::string_view s, std::string_view delimiter)
{
    const std::int32_t index = Text::LastIndexOf(s, delimiter);
    if (index < 0)
        return std::string(s);
    // The delimiter itself is dropped as well: "a/b/c" cut at "/" gives "a/b".
    return Text::Substring(s, 0, index);
}

std::string StringUtils::StripBeforeLast(std::string_view s, std::string_view delimiter)
{
    return SubstringBeforeLast(s, delimiter);
}

std::string StringUtils::StripAfterLast(std::string_view s, std::string_view delimiter)
{
    // An empty delimiter is "found" at the end, one unit short of anything to keep.
    if (delimiter.empty())
        return std::string(s);
    const std::int32_t index = Text::LastIndexOf(s, delimiter);
    if (index < 0)
        return std::string(s);
    // The + 1 keeps one unit of the delimiter, so "a/b/c" cut at "/" gives "a/b/".
    return Text::Substring(s, 0, index + 1);
}

std::string StringUtils::StripParenthesis(std::string_view s)
{
    const std::int32_t open = Text::IndexOf(s, u'(');
    // Text without "(" and text that begins with it are returned unchanged, so a name is not
    // emptied.
    if (open <= 0)
        return std::string(s);
    // This is the first ")" of the whole text. When it is missing (-1) or stands before the "(",
    // the length would be negative, hence the exception.
    const std::int32_t close = Text::IndexOf(s, u')');
    if (close < open)
        throw base::ArgumentOutOfRangeException("length", "Length cannot be less than zero.");
    // "Sword (2)" has its brackets at 6 and 8; the three units from 6 go, and "Sword " keeps its
    // trailing space.
    return Text::Replace(s, Text::Substring(s, open, close - open + 1), "");
}

std::string StringUtils::StripSpaces(std::string_view s)
{
    return RemoveSpaces(s);
}

std::string StringUtils::TrimSpaces(std::string_view s)
{
    return RemoveSpaces(s);
}

std::string StringUtils::ProcessScriptName(std::string_view text)
{
    return RemoveSpaces(text);
}

std::string StringUtils::ProcessNamespace(std::string_view text)
{
    // "game.core.items" becomes "Game Core Items", of which the last word, "Items", is returned.
    const std::string titled = Text::ToTitleCase(Text::Replace(text, ".", " "));
    return Text::Split(titled, u' ').back();
}

std::string StringUtils::ProcessID(std::string_view text, bool isPath)
{
    // Each character that is not allowed turns into its own "-": "a b/c" gives "a-b/c" as a path
    // and "a-b-c" as a name.
    return (isPath ? RX_VAR_PATH() : RX_VAR_NAME()).Replace(text, "-");
}

std::string StringUtils::StripName(std::string_view name, std::int32_t maxLength)
{
    if (maxLength >= Text::Utf16Length(name))
        return std::string(name);
    const std::vector<std::string> words = Text::Split(name, u' ');
    const std::int32_t firstLength = Text::Utf16Length(words[0]);
    // In this branch maxLength is spent on the words' own characters; the spaces and the final dot
    // are not counted. "Golden Dragon Sword" with 9 keeps 6 and 3 for "Golden Dra.", with 14 it
    // keeps 6, 6 and 2 for "Golden Dragon Sw.", and with 6 it returns "Golden" without a dot.
    if (words.size() >= 2 && maxLength >= firstLength) {
        if (maxLength == firstLength)
            return words[0];
        const std::int32_t secondLength = Text::Utf16Length(words[1]);
        const std::int32_t secondKept = std::min(std::max(maxLength - firstLength, 0), secondLength);
        std::string out = words[0] + " " + Text::Substring(words[1], 0, secondKept);
        if (words.size() >= 3 && maxLength >= firstLength + secondLength) {
            const std::int32_t thirdLength = Text::Utf16Length(words[2]);
            const std::int32_t thirdKept = std::min(std::max(maxLength - firstLength - secondLength, 0), thirdLength);
            out += " " + Text::Substring(words[2], 0, thirdKept);
        }
        return out + ".";
    }
    // Reached when the first word alone is too long or the name is a single word. One unit is
    // given up for the dot, so "Golden" with 4 gives "Gol.", and a limit below 1 has no room for
    // it.
    if (maxLength < 1)
        throw base::ArgumentOutOfRangeException("length", "Length cannot be less than zero.");
    return Text::Substring(name, 0, maxLength - 1) + ".";
}

std::string StringUtils::StripNonDigit(std::string_view s)
{
    return s.empty() ? std::string() : REGEX_NON_DIGIT().Replace(s, "");
}

std::string StringUtils::StripNonNumber(std::string_view s)
{
    return s.empty() ? std::string() : REGEX_NON_NUMBER().Replace(s, "");
}

std::string StringUtils::StripNonAlphanumeric(std::string_view s)
{
    return s.empty() ? std::string() : REGEX_NON_ALPHANUMERIC().Replace(s, "");
}

std::string StringUtils::MarkMystery(std::string_view s)
{
    return s.empty() ? std::string() : REGEX_ALPHANUMERIC().Replace(s, "?");
}

std::int32_t StringUtils::ParseToInt(std::string_view s, std::int32_t defaultValue)
{
    std::int32_t value = 0;
    // Everything but digits is stripped first, the sign and the decimal point included: "-12"
    // gives 12 and "1.5" gives 15. No digits at all, or a number beyond 32 bits, gives
    // defaultValue.
    return base::TryParseInt32(StripNonDigit(s), value, base::Culture::Invariant()) ? value : defaultValue;
}

double StringUtils::ParseToDecimal(std::string_view s, double defaultValue)
{
    // Only digits and "." are left, so "." can only be meant as the decimal point.
    double value = 0;
    // Text with several points, such as "1.2.3", is not a number and gives defaultValue.
    if (!base::TryParseDouble(StripNonNumber(s), value, base::Culture::Invariant()))
        return defaultValue;
    return std::fabs(value) > kDecimalMax ? defaultValue : value;
}

std::vector<std::int32_t> StringUtils::ExtractIntegersFromString(std::string_view input)
{
    std::vector<std::int32_t> numbers;
    // "a12b-3" splits into "", "12" and "3" and yields 12 and 3, since the minus sign belongs to a
    // separator. Empty pieces and runs too large for 32 bits fail to parse and are skipped.
    for (const std::string& piece : RegexNonDigitRun().Split(input)) {
        std::int32_t value = 0;
        if (base::TryParseInt32(piece, value, base::Culture::Invariant()))
            numbers.push_back(value);
    }
    return numbers;
}

std::string StringUtils::CamelCaseToSpace(std::string_view s)
{
    // Each inner capital gets its own space, so "PlayerMaxHP" becomes "Player Max H P".
    return RegexInnerCapital().Replace(s, " $1");
}

std::string StringUtils::Humanize(std::string_view source)
{
    std::string spaced(source);
    // Both separators are single ASCII bytes, so they can be swapped in place without harming
    // UTF-8 sequences. "max_hp-bonus" ends up as "Max Hp Bonus".
    for (char& c : spaced) {
        if (c == '_' || c == '-')
            c = ' ';
    }
    return Text::ToTitleCase(spaced);
}

std::string StringUtils::ToUCFirst(std::string_view s)
{
    if (s.empty())
        return std::string();
    std::size_t offset = 0;
    // NextCodePoint moves offset behind the first character, so the append below adds the rest
    // unchanged.
    const char32_t first = Text::NextCodePoint(s, offset);
    std::string out;
    // One UTF-16 unit is upper-cased; half of a pair has no case.
    Text::AppendUtf8(out, first < 0x10000 ? Text::ToUpperInvariant(first) : first);
    out.append(s.substr(offset));
    return out;
}

std::string StringUtils::ToPlural(std::string_view s, std::int32_t num)
{
    // Zero and negative counts keep the singular form too.
    if (num <= 1)
        return std::string(s);
    if (Text::EndsWith(s, "y"))
        return std::string(s.substr(0, s.size() - 1)) + "ies";
    if (Text::EndsWith(s, "th"))
        return std::string(s) + "es";
    if (Text::EndsWith(s, "s"))
        return std::string(s);
    return std::string(s) + "s";
}

std::string StringUtils::ToSingular(std::string_view s)
{
    // The longer endings are tested first; otherwise "berries" would lose "es" and become "berri"
    // instead of "berry".
    if (Text::EndsWith(s, "ies"))
        return std::string(s.substr(0, s.size() - 3)) + "y";
    if (Text::EndsWith(s, "es"))
        return std::string(s.substr(0, s.size() - 2));
    if (Text::EndsWith(s, "s"))
        return std::string(s.substr(0, s.size() - 1));
    return std::string(s);
}

std::string StringUtils::ToRomanString(std::int32_t i)
{
    // The numbering starts at zero, so 0 is "I"; values outside 0 to 2 give an empty string.
    switch (i) {
    case 0:
        return "I";
    case 1:
        return "II";
    case 2:
        return "III";
    default:
        return "";
    }
}

std::string StringUtils::MultiplerString(std::int32_t i)
{
    switch (i) {
    case 2:
        return "Double";
    case 3:
        return "Triple";
    case 4:
        return "Quadruple";
    case 5:
        return "Quintuple";
    default:
        return "";
    }
}

std::string StringUtils::ToColor(std::string_view txt, std::string_view color)
{
    // The "#" is added here, so color must come without it.
    return BuildString("<color=#", color, ">", txt, "</color>");
}

std::string StringUtils::SecondsToMinutesStr(float seconds)
{
    // 125 seconds give 2 whole minutes and a rest of 5, written "02:05".
    const std::int32_t minutes = engine::Mathf::FloorToInt(seconds / 60.0f);
    const std::int32_t rest = engine::Mathf::RoundToInt(std::fmod(seconds, 60.0f));
    return base::ToString(minutes, "D2") + ":" + base::ToString(rest, "D2");
}

std::string StringUtils::SecondsToHoursStr(float seconds)
{
    const std::int32_t hours = engine::Mathf::FloorToInt(seconds / 3600.0f);
    // The full hours are taken off before minutes are counted: 3725 seconds leave 125, hence 2
    // minutes, and the result is "01:02:05".
    const std::int32_t minutes = engine::Mathf::FloorToInt(std::fmod(seconds, 3600.0f) / 60.0f);
    const std::int32_t rest = engine::Mathf::RoundToInt(std::fmod(seconds, 60.0f));
    return base::ToString(hours, "D2") + ":" + base::ToString(minutes, "D2") + ":" + base::ToString(rest, "D2");
}

std::string StringUtils::ToFormattedString(double value, StringFormatType format)
{
    if (format == StringFormatType::None)
        return base::ToString(value);
    return ToFormattedString(value, format, DEFAULT_NOTATION_FORMATTING);
}

std::string StringUtils::ToFormattedString(float value, StringFormatType format)
{
    // None is handled before the widening to double, which would bring out digits the float was
    // not meant to show: 0.1f widens to about 0.10000000149.
    if (format == StringFormatType::None)
        return base::ToString(value);
    return ToFormattedString(static_cast<double>(value), format, DEFAULT_NOTATION_FORMATTING);
}

std::string StringUtils::ToFormattedString(double value, StringFormatType format, std::string_view stringFormat)
{
    switch (format) {
    case StringFormatType::Scientific:
        return ToScientificNotationString(value, stringFormat);
    case StringFormatType::Latin:
        return ToLatinNotationString(value, stringFormat);
    case StringFormatType::KMB:
        return ToKMBNotationString(value, stringFormat);
    case StringFormatType::Alphabet:
        return ToAlphabetNotationString(value, stringFormat);
    case StringFormatType::None:
    // Values outside the enumeration are written plainly, like None.
    default:
        return base::ToString(value, stringFormat);
    }
}

std::string StringUtils::ToFormattedString(float value, StringFormatType format, std::string_view stringFormat)
{
    if (format == StringFormatType::None)
        return base::ToString(value, stringFormat);
    return ToFormattedString(static_cast<double>(value), format, stringFormat);
}

std::string StringUtils::ToScientificNotationString(double input, std::string_view format)
{
    if (IsPlainForNotation(input, 1000000.0))
        return base::ToString(input, format);
    double significand = 0;
    std::uint16_t exponent = 0;
    GetScientificNotation(input, significand, exponent);
    // 2500000 splits into 2.5 and 6, so a one-decimal format gives "2.5e+6".
    return base::Format("{0}e+{1}", base::ToString(significand, format), exponent);
}

std::string StringUtils::ToLatinNotationString(double input, std::string_view format)
{
    if (IsPlainForNotation(input, 1000000.0))
        return base::ToString(input, format);
    double significand = 0;
    std::uint16_t exponent = 0;
    GetScientificNotation(input, significand, exponent);

    // Counts the groups of thousands above the first: exponents 6 to 8 give 1 and 9 to 11 give 2.
    // The plain test above keeps it at 1 or more, and a finite double, with an exponent of at most
    // 308, keeps it at 101 or less.
    const auto n = static_cast<std::uint16_t>(exponent / 3 - 1);
    std::string name;
    if (n < 10) {
        name = latin[n - 1];
    } else {
        // From 10 on the name is put together from its digits, units first. Exponent 45 gives n =
        // 14, hence units 4, tens 1 and no hundreds word. The word tables start at digit 1, so a
        // zero digit adds nothing.
        const std::uint32_t units = n % 10;
        const std::uint32_t tensDigit = (n / 10) % 10;
        const std::uint32_t hundredsDigit = n / 100;
        name = base::Format("{0}{1}{2}{3}", units == 0 ? std::string_view() : ones[units - 1],
                            LatinLink(units, tensDigit, hundredsDigit),
                            tensDigit == 0 ? std::string_view() : tens[tensDigit - 1],
                            hundredsDigit == 0 ? std::string_view() : hundreds[hundredsDigit - 1]);
    }
    // The name must not end in "a" where "llion" is joined on.
    while (!name.empty() && name.back() == 'a')
        name.pop_back();

    double value = GroupValue(significand, exponent);
    // A fraction above 0.99 is held at 0.99, so that a two-decimal format does not round 999.996
    // up to 1000.00.
    const double whole = std::trunc(value);
    if (value - whole > 0.99)
        value = whole + 0.99;
    return base::Format("{0} {1}llion", base::ToString(value, format), name);
}

std::string StringUtils::ToKMBNotationString(double input, std::string_view format)
{
    if (IsPlainForNotation(input, 1000.0))
        return base::ToString(input, format);
    double significand = 0;
    std::uint16_t exponent = 0;
    GetScientificNotation(input, significand, exponent);
    // Exponents 3 to 5 take the first suffix, so 15300 has exponent 4, index 0 and the value 15.3.
    // Beyond the end of the table the suffix is "Infin".
    const std::size_t index = exponent / 3 - 1;
    const std::string_view suffix = index < kmbBase.size() ? kmbBase[index] : std::string_view("Infin");
    return base::ToString(GroupValue(significand, exponent), format) + std::string(suffix);
}

std::string StringUtils::ToAlphabetNotationString(double input, std::string_view format)
{
    if (IsPlainForNotation(input, 1000.0))
        return base::ToString(input, format);
    double significand = 0;
    std::uint16_t exponent = 0;
    GetScientificNotation(input, significand, exponent);
    const std::int32_t index = exponent / 3 - 1;
    std::string suffix;
    if (index < 4) {
        suffix = basicKMB[index];
    } else {
        // After the four basic suffixes one letter is repeated, starting with two copies. Exponent
        // 15 gives j = 0 and letters[0] twice; exponent 93 gives j = 26 and letters[0] three
        // times.
        const std::int32_t j = index - 4;
        suffix.assign(static_cast<std::size_t>(j / 26 + 2), letters[j % 26]);
    }
    return base::ToString(GroupValue(significand, exponent), format) + suffix;
}

void StringUtils::GetScientificNotation(double input, double& significand, std::uint16_t& exponent)
{
    // The negated test below also catches the NaN that log10 gives for negative input, along with
    // minus infinity for 0; converting either to an unsigned integer would be undefined. In these
    // cases, and for input up to 1, the exponent is 0 and the significand is the input itself.
    const double power = std::log10(input);
    if (!(power > 0))
        exponent = 0;
    else if (power >= 65535.0)
        exponent = std::numeric_limits<std::uint16_t>::max();
    else
        exponent = static_cast<std::uint16_t>(power);
    // For 2500 the logarithm is about 3.4, cut to 3, and 0.001 * 2500 leaves 2.5.
    significand = std::pow(0.1, exponent) * input;
}

} // namespace QX::Vantel
