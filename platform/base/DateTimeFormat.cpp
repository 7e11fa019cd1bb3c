/*
 * Turns a date and time value into text in three steps: choose a pattern, split it, write it.
 * Format expands a one-letter format through StandardPattern, has Tokenize cut the pattern into
 * fields, separators and literals, and passes the tokens in order to AppendToken, which adds to
 * one output string. The culture that belongs to the pattern travels with it, because some letters
 * use the invariant names and separators whatever the caller passed. No state is kept between
 * calls. The parser uses StandardPattern and Tokenize too, so a change to either also affects
 * reading.
 */
#include "platform/base/DateTimeFormat.h"

#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"

namespace base {

namespace {

const char* const kBadFormat = "Input string was not in a correct format.";

// Pads with leading zeros but does not cut: 5 in two digits gives "05", while 2024 in three stays
// "2024". Values must not be negative, or the zeros would land before the minus sign.
void AppendPadded(std::string& out, int64_t value, int digits)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < digits)
        out.append(static_cast<size_t>(digits) - text.size(), '0');
    out += text;
}

// Letters for which Tokenize counts a run, so "dd" and "dddd" are one token each. 'K', ':' and '/'
// are absent because each occurrence of them is a token of its own.
bool IsFieldLetter(char c)
{
    switch (c) {
    case 'd':
    case 'M':
    case 'y':
    case 'h':
    case 'H':
    case 'm':
    case 's':
    case 'f':
    case 'F':
    case 't':
    case 'z':
        return true;
    default:
        return false;
    }
}

// Joins neighbouring quoted, escaped and plain characters into one token. MatchPattern relies on
// this when it looks for a decimal point at the end of the literal before an 'F' field.
void AppendLiteral(std::vector<DateTimePatternToken>& tokens, std::string_view text)
{
    if (tokens.empty() || tokens.back().field != 0)
        tokens.push_back({});
    tokens.back().literal += text;
}

// The offset written by "z" and "K": UTC values have none, others use the system zone at that time.
int64_t OffsetTicks(const DateTime& value)
{
    if (value.Kind() == DateTimeKind::Utc)
        return 0;
    // Takes the clock time as local and subtracts its UTC equivalent: 14:00 that is 12:00 in UTC
    // gives plus two hours.
    return value.Ticks() - DateTime::SpecifyKind(value, DateTimeKind::Local).ToUniversalTime().Ticks();
}

void AppendOffset(std::string& out, int64_t offsetTicks, int count)
{
    out += offsetTicks < 0 ? '-' : '+';
    // The sign is already written, so the parts come from the absolute value; a negative one would
    // put a second minus sign before the hours and minutes.
    int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    AppendPadded(out, minutes / 60, count == 1 ? 1 : 2);
    if (count >= 3) {
        out += ':';
        AppendPadded(out, minutes % 60, 2);
    }
}

void AppendToken(std::string& out, const DateTimePatternToken& token, const DateTime& value, const Culture& culture)
{
    const DateTimeFormatInfo& info = culture.dateTime;
    int count = token.count;
    switch (token.field) {
    case 0:
        out += token.literal;
        break;
    case ':':
        out += info.timeSeparator;
        break;
    case '/':
        out += info.dateSeparator;
        break;
    case 'd':
        if (count <= 2)
            AppendPadded(out, value.Day(), count);
        else if (count == 3)
            out += info.abbreviatedDayNames[static_cast<size_t>(value.DayOfWeek())];
        else
            out += info.dayNames[static_cast<size_t>(value.DayOfWeek())];
        break;
    case 'M':
        // Months count from 1 and the name arrays from 0, hence the minus one below. Day names
        // need no shift, as DayOfWeek starts at 0 with Sunday.
        if (count <= 2)
            AppendPadded(out, value.Month(), count);
        else if (count == 3)
            out += info.abbreviatedMonthNames[static_cast<size_t>(value.Month() - 1)];
        else
            out += info.monthNames[static_cast<size_t>(value.Month() - 1)];
        break;
    case 'y':
        // 2005 gives "5" for "y" and "05" for "yy"; longer runs write the whole year, so the year
        // 33 is "0033" for "yyyy".
        AppendPadded(out, count <= 2 ? value.Year() % 100 : value.Year(), count);
        break;
    case 'h': {
        // Midnight and noon both leave 0 here and are written as 12; 13 becomes 1.
        int hour = value.Hour() % 12;
        AppendPadded(out, hour == 0 ? 12 : hour, count < 2 ? 1 : 2);
        break;
    }
    case 'H':
        AppendPadded(out, value.Hour(), count < 2 ? 1 : 2);
        break;
    case 'm':
        AppendPadded(out, value.Minute(), count < 2 ? 1 : 2);
        break;
    case 's':
        AppendPadded(out, value.Second(), count < 2 ? 1 : 2);
        break;
    case 'f':
    case 'F': {
        // The ticks within a second are seven decimal digits, and each letter short of seven drops
        // one from the right: 1234567 with "fff" becomes 123. Cutting instead of rounding means
        // .9999999 cannot carry into seconds that are already written.
        int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
        for (int i = count; i < 7; ++i)
            fraction /= 10;
        int digits = count;
        if (token.field == 'F') {
            // The width shrinks with each trailing zero removed. It still matters for leading
            // zeros: .0500000 under "FFF" goes from 50 to 5 with width 2 and is written "05".
            while (digits > 0 && fraction % 10 == 0) {
                fraction /= 10;
                --digits;
            }
            if (digits == 0) {
                // Nothing to show: drop the decimal point that led in to it.
                if (!out.empty() && out.back() == '.')
                    out.pop_back();
                break;
            }
        }
        AppendPadded(out, fraction, digits);
        break;
    }
    case 't': {
        const std::string& designator = value.Hour() < 12 ? info.amDesignator : info.pmDesignator;
        if (count == 1)
            out += designator.substr(0, designator.empty() ? 0 : 1);
        else
            out += designator;
        break;
    }
    case 'K':
        // An unspecified kind writes nothing, so the text reads back as unspecified. UTC is 'Z'
        // here but "+00:00" under "zzz".
        if (value.Kind() == DateTimeKind::Utc)
            out += 'Z';
        else if (value.Kind() == DateTimeKind::Local)
            AppendOffset(out, OffsetTicks(value), 3);
        break;
    case 'z':
        AppendOffset(out, OffsetTicks(value), count);
        break;
    default:
        break;
    }
}

} // namespace

std::vector<DateTimePatternToken> DateTimeFormat::Tokenize(std::string_view pattern)
{
    std::vector<DateTimePatternToken> tokens;
    size_t i = 0;
    while (i < pattern.size()) {
        char ch = pattern[i];
        if (IsFieldLetter(ch)) {
            size_t end = i;
            while (end < pattern.size() && pattern[end] == ch)
                ++end;
            int count = static_cast<int>(end - i);
            // A tick is 100 ns, so there are no digits beyond the seventh to write.
            if ((ch == 'f' || ch == 'F') && count > 7)
                throw FormatException(kBadFormat);
            tokens.push_back({ch, count, {}});
            i = end;
        } else if (ch == 'K' || ch == ':' || ch == '/') {
            tokens.push_back({ch, 1, {}});
            ++i;
        } else if (ch == '\'' || ch == '"') {
            std::string text;
            size_t j = i + 1;
            while (j < pattern.size() && pattern[j] != ch) {
                if (pattern[j] == '\\') {
                    if (++j >= pattern.size())
                        throw FormatException(kBadFormat);
                }
                text += pattern[j++];
            }
            if (j >= pattern.size())
                throw FormatException("Cannot find a matching quote character for the character '" +
                                      std::string(1, ch) + "'.");
            AppendLiteral(tokens, text);
            i = j + 1;
        } else if (ch == '%') {
            // A lone field letter that would otherwise read as a standard format.
            if (i + 1 >= pattern.size() || pattern[i + 1] == '%')
                throw FormatException(kBadFormat);
            char next = pattern[i + 1];
            if (IsFieldLetter(next) || next == 'K' || next == ':' || next == '/')
                tokens.push_back({next, 1, {}});
            else
                AppendLiteral(tokens, pattern.substr(i + 1, 1));
            i += 2;
        } else if (ch == '\\') {
            if (i + 1 >= pattern.size())
                throw FormatException(kBadFormat);
            AppendLiteral(tokens, pattern.substr(i + 1, 1));
            i += 2;
        } else {
            AppendLiteral(tokens, pattern.substr(i, 1));
            ++i;
        }
    }
    return tokens;
}

std::string DateTimeFormat::StandardPattern(char letter, const Culture& culture, const Culture** patternCulture)
{
    const DateTimeFormatInfo& info = culture.dateTime;
    *patternCulture = &culture;
    switch (letter) {
    case 'd':
        return info.shortDatePattern;
    case 'D':
        return info.longDatePattern;
    case 'f':
        return info.longDatePattern + " " + info.shortTimePattern;
    case 'F':
    // Same pattern as 'F'; the conversion to UTC happens in Format.
    case 'U':
        return info.longDatePattern + " " + info.longTimePattern;
    case 'g':
        return info.shortDatePattern + " " + info.shortTimePattern;
    case 'G':
        return info.shortDatePattern + " " + info.longTimePattern;
    case 'M':
    case 'm':
        return info.monthDayPattern;
    case 'Y':
    case 'y':
        return info.yearMonthPattern;
    case 't':
        return info.shortTimePattern;
    case 'T':
        return info.longTimePattern;
    default:
        break;
    }
    *patternCulture = &Culture::Invariant();
    switch (letter) {
    case 's':
        // The separators are quoted, which makes them literal text and not the ':' and '/' fields
        // that a culture fills in.
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'r':
    case 'R':
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK";
    default:
        *patternCulture = nullptr;
        return {};
    }
}

std::string DateTimeFormat::Format(const DateTime& value, std::string_view format, const Culture& culture)
{
    if (format.empty())
        format = "G";
    const Culture* patternCulture = &culture;
    std::string pattern(format);
    DateTime shown = value;
    // Every one-character format counts as a standard letter, which is why a single custom field
    // has to be written as "%d".
    if (format.size() == 1) {
        pattern = StandardPattern(format[0], culture, &patternCulture);
        if (patternCulture == nullptr)
            throw FormatException(kBadFormat);
        // Only 'U' converts. "u" and "r" add their 'Z' or GMT to the clock time as it stands, so
        // the caller must pass a UTC value for them.
        if (format[0] == 'U')
            shown = value.ToUniversalTime();
    }
    std::string out;
    for (const DateTimePatternToken& token : Tokenize(pattern))
        AppendToken(out, token, shown, *patternCulture);
    return out;
}

} // namespace base
