/*
 * Builds, combines, prints and reads durations held as a single signed count of 100 ns ticks.
 * Factories and constructors scale their input to ticks and throw before a result could leave the
 * 64-bit range. Formatting first breaks the ticks into unsigned parts plus a sign flag, then hands
 * those parts to the constant, general or custom writer. Parsing goes the other way: text becomes
 * tokens, the separators between them decide what each number means, and the checked parts are
 * summed into ticks. Parse and TryParse share that one parser and differ only in how they report
 * failure.
 */
#include "platform/base/TimeSpan.h"

#include "platform/base/Exceptions.h"

#include <cctype>
#include <cmath>
#include <vector>

namespace base {

namespace {

const char* const kTooLong = "TimeSpan overflowed because the duration is too long.";
const char* const kBadFormat = "Input string was not in a correct format.";
// Largest whole number of days that fits, 10675199. Bounding the day count by it keeps the
// unsigned sum in ParseSpan from wrapping.
constexpr int64_t kMaxDays = INT64_MAX / TimeSpan::TicksPerDay;

// Adds half a millisecond in the direction of the sign and lets the cast cut the rest, so 1.5 ms
// becomes 2 ms (20000 ticks) and -1.5 ms becomes -2 ms. The result therefore never holds a part
// finer than a millisecond.
TimeSpan Interval(double value, double scaleMilliseconds)
{
    if (std::isnan(value))
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    double millis = value * scaleMilliseconds + (value >= 0 ? 0.5 : -0.5);
    // The range is tested while the value is still a double, because casting an out-of-range
    // double to an integer is undefined. Infinities fail here too. The bounds are whole
    // milliseconds, so the multiplication below cannot overflow.
    if (!(millis <= static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond)) ||
        !(millis >= static_cast<double>(INT64_MIN / TimeSpan::TicksPerMillisecond)))
        throw OverflowException(kTooLong);
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Pads with zeros on the left up to `digits` and never cuts a longer value: 5 with two digits
// gives "05", 123 stays "123". Expects a value that is not negative, since a minus sign would
// count as a digit and land after the zeros.
void AppendPadded(std::string& out, int64_t value, int digits)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < digits)
        out.append(static_cast<size_t>(digits) - text.size(), '0');
    out += text;
}

// Magnitudes of the parts; the sign is reported separately so MinValue needs no negation.
struct Parts
{
    bool negative;
    int64_t days;
    int64_t hours;
    int64_t minutes;
    int64_t seconds;
    int64_t fraction; // ticks below one second
};

// Divides before it negates. The quotient and remainder of INT64_MIN both have positive
// counterparts, although INT64_MIN itself has none, so even MinValue splits correctly.
Parts Split(int64_t ticks)
{
    int64_t days = ticks / TimeSpan::TicksPerDay;
    int64_t time = ticks % TimeSpan::TicksPerDay;
    if (ticks < 0) {
        days = -days;
        time = -time;
    }
    return {ticks < 0,
            days,
            time / TimeSpan::TicksPerHour,
            time / TimeSpan::TicksPerMinute % 60,
            time / TimeSpan::TicksPerSecond % 60,
            time % TimeSpan::TicksPerSecond};
}

// Keeps the first `digits` of the seven fraction digits by truncation, not rounding: 1234567 with
// three digits gives "123". With `trimZeros`, trailing zeros go as well, so 5000000 gives "5" and
// a zero fraction gives an empty string.
std::string FractionDigits(int64_t fraction, int digits, bool trimZeros)
{
    int64_t scaled = fraction;
    for (int i = digits; i < 7; ++i)
        scaled /= 10;
    std::string text;
    AppendPadded(text, scaled, digits);
    if (trimZeros) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
    }
    return text;
}

// Uses no culture, so the text is the same everywhere. Days and fraction appear only when they are
// not zero, and a fraction always has seven digits: 1.5 seconds gives "00:00:01.5000000".
std::string FormatConstant(const Parts& p)
{
    std::string out = p.negative ? "-" : "";
    if (p.days != 0) {
        out += std::to_string(p.days);
        out += '.';
    }
    AppendPadded(out, p.hours, 2);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    if (p.fraction != 0) {
        out += '.';
        AppendPadded(out, p.fraction, 7);
    }
    return out;
}

// The short form drops zero days, leaves the hour unpadded and trims the fraction; the long form
// prints them in full. For 1.5 seconds and a '.' separator they give "0:00:01.5" and
// "0:00:00:01.5000000".
std::string FormatGeneral(const Parts& p, bool longForm, const Culture& culture)
{
    std::string out = p.negative ? "-" : "";
    if (longForm || p.days != 0) {
        out += std::to_string(p.days);
        out += ':';
    }
    AppendPadded(out, p.hours, longForm ? 2 : 1);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    // In the short form a fraction that is not zero keeps at least one digit after trimming, so
    // the separator never stands alone.
    if (longForm || p.fraction != 0) {
        out += culture.number.decimalSeparator;
        out += FractionDigits(p.fraction, 7, !longForm);
    }
    return out;
}

size_t RunLength(std::string_view format, size_t i)
{
    size_t end = i;
    while (end < format.size() && format[end] == format[i])
        ++end;
    return end - i;
}

// Appends the literal text of a quoted run starting at format[i]; returns the length consumed.
size_t AppendQuoted(std::string& out, std::string_view format, size_t i)
{
    char quote = format[i];
    size_t j = i + 1;
    while (j < format.size() && format[j] != quote) {
        // A backslash takes the next character literally, which is how the quote character itself
        // can appear inside the run.
        if (format[j] == '\\' && j + 1 < format.size())
            ++j;
        out += format[j];
        ++j;
    }
    if (j >= format.size())
        throw FormatException(kBadFormat);
    // The length counts both quote marks, so the caller resumes just after the closing one.
    return j + 1 - i;
}

// Walks the format one specifier at a time; `len` is how much of the format each case used.
// Characters without a case of their own are errors, so even ':' must be escaped or quoted:
// "hh\:mm" works where "hh:mm" throws.
void AppendCustom(std::string& out, const Parts& p, std::string_view format)
{
    size_t i = 0;
    while (i < format.size()) {
        char ch = format[i];
        size_t len = 1;
        switch (ch) {
        case 'd':
        case 'h':
        case 'm':
        case 's': {
            len = RunLength(format, i);
            // Eight digits are enough for the largest day count, 10675199, and two for the other
            // parts.
            size_t limit = ch == 'd' ? 8 : 2;
            if (len > limit)
                throw FormatException(kBadFormat);
            int64_t value = ch == 'd' ? p.days : ch == 'h' ? p.hours : ch == 'm' ? p.minutes : p.seconds;
            AppendPadded(out, value, static_cast<int>(len));
            break;
        }
        case 'f':
        case 'F':
            len = RunLength(format, i);
            if (len > 7)
                throw FormatException(kBadFormat);
            // Trimming can remove every digit, but a separator written as a literal before 'F' has
            // already been output and stays.
            out += FractionDigits(p.fraction, static_cast<int>(len), ch == 'F');
            break;
        case '\'':
        case '"':
            len = AppendQuoted(out, format, i);
            break;
        case '%':
            if (i + 1 >= format.size() || format[i + 1] == '%')
                throw FormatException(kBadFormat);
            // Formats just the next character as a custom specifier. This gives access to single
            // specifiers such as "%h", because ToString takes a one-character format as a standard
            // one and rejects "h".
            AppendCustom(out, p, format.substr(i + 1, 1));
            len = 2;
            break;
        case '\\':
            if (i + 1 >= format.size())
                throw FormatException(kBadFormat);
            out += format[i + 1];
            len = 2;
            break;
        default:
            throw FormatException(kBadFormat);
        }
        i += len;
    }
}

bool IsSpace(char c)
{
    // The cast matters: passing a negative char to isspace is undefined, and bytes of 0x80 and
    // above are negative where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Keeps malformed text apart from well-formed text with a number out of range, so Parse can pick
// the exception and TryParse needs none.
enum class ParseResult
{
    Ok,
    Format,
    Overflow,
};

// The text split into numbers and the separators between them.
struct Token
{
    bool isNumber;
    uint64_t value; // numbers
    // Counts leading zeros as well, which the fraction needs: ".5" and ".05" differ by their digit
    // counts.
    size_t digits;  // numbers
    char separator; // ':' '.' or 'f' for a fraction separator that is not '.'
};

// Writes `result` only on success. The shape of the text is judged before its numbers, so text
// that is both malformed and too large reports Format.
ParseResult ParseSpan(std::string_view text, const Culture& culture, TimeSpan& result)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    std::string_view body = text.substr(begin, end - begin);
    bool negative = !body.empty() && body[0] == '-';
    if (negative)
        body.remove_prefix(1);

    const std::string& decimal = culture.number.decimalSeparator;
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < body.size()) {
        if (std::isdigit(static_cast<unsigned char>(body[i]))) {
            Token t{true, 0, 0, 0};
            while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) {
                // Nineteen decimal digits always fit in 64 unsigned bits. Further digits are only
                // counted, and the digit limit below then rejects the number.
                if (t.digits < 19)
                    t.value = t.value * 10 + static_cast<uint64_t>(body[i] - '0');
                ++t.digits;
                ++i;
            }
            tokens.push_back(t);
        } else if (body[i] == ':' || body[i] == '.') {
            tokens.push_back({false, 0, 0, body[i]});
            ++i;
        } else if (!decimal.empty() && body.substr(i, decimal.size()) == decimal) {
            tokens.push_back({false, 0, 0, 'f'});
            i += decimal.size();
        } else {
            return ParseResult::Format;
        }
    }
    // Numbers and separators must alternate, starting and ending with a number.
    if (tokens.empty() || tokens.size() % 2 == 0)
        return ParseResult::Format;
    std::string shape;
    // These pointers refer into `tokens`, which must not grow from here on, since a reallocation
    // would leave them dangling.
    std::vector<const Token*> numbers;
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].isNumber != (k % 2 == 0))
            return ParseResult::Format;
        if (tokens[k].isNumber)
            numbers.push_back(&tokens[k]);
        else
            shape += tokens[k].separator == 'f' ? '.' : tokens[k].separator;
    }
    // The fraction separator may be the culture's only in the fraction's place.
    for (size_t k = 1; k < tokens.size(); k += 2) {
        bool last = k == tokens.size() - 2;
        if (tokens[k].separator == 'f' && !(last && shape.size() >= 3))
            return ParseResult::Format;
    }

    // Which numbers are days, hours, minutes, seconds and fraction, by the separators between them.
    int dayIndex = -1, hourIndex = -1, fractionIndex = -1;
    // The separators alone fix the meaning: "5" is five days, "5:30" is hours and minutes,
    // "1.5:30" puts a day in front, and "1:02:03:04" starts with days. The fraction index is that
    // of the last number when the shape ends in a fraction.
    if (shape.empty()) {
        dayIndex = 0;
    } else if (shape == ".:" || shape == ".::" || shape == ".::.") {
        dayIndex = 0;
        hourIndex = 1;
        fractionIndex = shape.size() == 4 ? 4 : -1;
    } else if (shape == ":" || shape == "::" || shape == "::.") {
        hourIndex = 0;
        fractionIndex = shape.size() == 3 ? 3 : -1;
    } else if (shape == ":::" || shape == ":::.") {
        dayIndex = 0;
        hourIndex = 1;
        fractionIndex = shape.size() == 4 ? 4 : -1;
    } else {
        return ParseResult::Format;
    }

    uint64_t days = dayIndex >= 0 ? numbers[static_cast<size_t>(dayIndex)]->value : 0;
    uint64_t hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (hourIndex >= 0) {
        size_t h = static_cast<size_t>(hourIndex);
        hours = numbers[h]->value;
        minutes = numbers[h + 1]->value;
        // With only two time parts the seconds are zero: "1:30" is one hour and thirty minutes.
        bool hasSeconds = h + 2 < numbers.size() && static_cast<int>(h + 2) != fractionIndex;
        seconds = hasSeconds ? numbers[h + 2]->value : 0;
    }
    for (const Token* n : numbers) {
        if (n->digits > 10)
            return ParseResult::Overflow;
    }
    if (fractionIndex >= 0) {
        const Token* f = numbers[static_cast<size_t>(fractionIndex)];
        if (f->digits > 7)
            return ParseResult::Overflow;
        fraction = f->value;
        // Scales the digits to ticks by filling up to seven places: "5" becomes 5000000 and "05"
        // becomes 500000.
        for (size_t d = f->digits; d < 7; ++d)
            fraction *= 10;
    }
    // Hours, minutes and seconds do not carry into the next unit, so "24:00" is an overflow and
    // not one day.
    if (days > static_cast<uint64_t>(kMaxDays) || hours > 23 || minutes > 59 || seconds > 59)
        return ParseResult::Overflow;
    uint64_t magnitude = days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                         minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond + fraction;
    // The negative side reaches one tick further, which lets the text of MinValue,
    // "-10675199.02:48:05.4775808", be read back.
    uint64_t limit = negative ? static_cast<uint64_t>(INT64_MAX) + 1 : static_cast<uint64_t>(INT64_MAX);
    if (magnitude > limit)
        return ParseResult::Overflow;
    // Negates while still unsigned, where wrapping is well defined; negating the signed value
    // would overflow for MinValue.
    result = TimeSpan(negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude));
    return ParseResult::Ok;
}

} // namespace

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
{
    // Widening to 64 bits first keeps the sum exact for all 32-bit arguments. Parts may exceed
    // their usual range or have mixed signs: 1 hour and -30 minutes give 1800 seconds.
    int64_t totalSeconds = int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
    if (totalSeconds > INT64_MAX / TicksPerSecond || totalSeconds < INT64_MIN / TicksPerSecond)
        throw ArgumentOutOfRangeException({}, kTooLong);
    m_ticks = totalSeconds * TicksPerSecond;
}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds)
{
    // Even the largest 32-bit day count stays near 1.9e17 milliseconds, so only the later scaling
    // to ticks can overflow, and the check below guards it.
    int64_t totalMilliseconds =
        (int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000 + milliseconds;
    if (totalMilliseconds > INT64_MAX / TicksPerMillisecond || totalMilliseconds < INT64_MIN / TicksPerMillisecond)
        throw ArgumentOutOfRangeException({}, kTooLong);
    m_ticks = totalMilliseconds * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value)
{
    return Interval(value, 86400000.0);
}

TimeSpan TimeSpan::FromHours(double value)
{
    return Interval(value, 3600000.0);
}

TimeSpan TimeSpan::FromMinutes(double value)
{
    return Interval(value, 60000.0);
}

TimeSpan TimeSpan::FromSeconds(double value)
{
    return Interval(value, 1000.0);
}

TimeSpan TimeSpan::FromMilliseconds(double value)
{
    return Interval(value, 1.0);
}

TimeSpan TimeSpan::Add(TimeSpan other) const
{
    int64_t sum = 0;
    // The builtin reports the overflow instead of causing it, since plain signed overflow is
    // undefined. The operators + and += come through here.
    if (__builtin_add_overflow(m_ticks, other.m_ticks, &sum))
        throw OverflowException(kTooLong);
    return TimeSpan(sum);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const
{
    int64_t difference = 0;
    if (__builtin_sub_overflow(m_ticks, other.m_ticks, &difference))
        throw OverflowException(kTooLong);
    return TimeSpan(difference);
}

TimeSpan TimeSpan::Negate() const
{
    if (m_ticks == INT64_MIN)
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-m_ticks);
}

TimeSpan TimeSpan::Duration() const
{
    if (m_ticks == INT64_MIN)
        throw OverflowException("The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
                                "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(m_ticks < 0 ? -m_ticks : m_ticks);
}

std::string TimeSpan::ToString() const
{
    return FormatConstant(Split(m_ticks));
}

std::string TimeSpan::ToString(std::string_view format, const Culture& culture) const
{
    Parts parts = Split(m_ticks);
    if (format.empty())
        return FormatConstant(parts);
    // One character always selects a standard format and is never tried as a custom one.
    if (format.size() == 1) {
        switch (format[0]) {
        case 'c':
        case 't':
        case 'T':
            return FormatConstant(parts);
        case 'g':
            return FormatGeneral(parts, false, culture);
        case 'G':
            return FormatGeneral(parts, true, culture);
        default:
            throw FormatException(kBadFormat);
        }
    }
    std::string out;
    AppendCustom(out, parts, format);
    return out;
}

TimeSpan TimeSpan::Parse(std::string_view text, const Culture& culture)
{
    TimeSpan result;
    switch (ParseSpan(text, culture, result)) {
    case ParseResult::Ok:
        return result;
    case ParseResult::Overflow:
        throw OverflowException("The TimeSpan string '" + std::string(text) +
                                "' could not be parsed because at least one of the numeric components is out of "
                                "range or contains too many digits.");
    case ParseResult::Format:
        break;
    }
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result)
{
    return TryParse(text, Culture::Invariant(), result);
}

// On failure `result` keeps its old value, because parsing goes into a local first.
bool TimeSpan::TryParse(std::string_view text, const Culture& culture, TimeSpan& result)
{
    TimeSpan parsed;
    if (ParseSpan(text, culture, parsed) != ParseResult::Ok)
        return false;
    result = parsed;
    return true;
}

std::string FormatValue(const TimeSpan& value, std::string_view spec, const Culture& culture)
{
    return value.ToString(spec, culture);
}

} // namespace base
