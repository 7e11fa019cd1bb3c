/*
 * Reads date and time texts, either in one given format or by trying a list of likely patterns.
 * Both ways move a Reader along the text, match it token by token against a pattern split by
 * DateTimeFormat, and collect the parts in Fields; Assemble then fills the gaps, checks the parts
 * together and builds the value. A failed attempt may leave Fields half filled, so every attempt
 * starts with a new Reader and new Fields. Text that does not match gives an empty optional, while
 * a bad format passed to ParseExact throws FormatException.
 */
#include "platform/base/DateTimeParse.h"

#include "platform/base/DateTimeFormat.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace base {

namespace {

const char* const kBadFormat = "Input string was not in a correct format.";
// The last year that two digits can stand for, which makes their range 1930 to 2029.
constexpr int kTwoDigitYearMax = 2029;
// The limit is inclusive and holds for both signs: "+14:00" is read, "+14:01" is refused.
constexpr int64_t kMaxOffsetTicks = 14 * TimeSpan::TicksPerHour;

// Lenient reading accepts one or two digits for every two-digit field, full or abbreviated names and runs of
// white space; exact reading follows the pattern's widths.
enum class Mode
{
    Exact,
    Lenient,
};

// Kept apart from the hour until Assemble, since a pattern may place the designator before the
// hour.
enum class Mark
{
    None,
    Am,
    Pm,
};

// The parts read so far, with -1 for a part not read. That lets Assemble tell a missing hour from
// hour 0 and lets SetField notice a second reading. The day of the week is only checked against
// the date, not used to find it.
struct Fields
{
    int year = -1;
    int month = -1;
    int day = -1;
    int hour = -1;
    int minute = -1;
    int second = -1;
    int dayOfWeek = -1;
    // In ticks, and up to 10000000, a full second, when ReadTime rounds up.
    int64_t fraction = 0;
    Mark mark = Mark::None;
    bool hasZone = false;
    // Local time minus UTC, so positive ahead of UTC; it counts only when hasZone is set.
    int64_t offsetTicks = 0;
};

// A field read twice must read the same both times.
bool SetField(int& field, int value)
{
    if (field >= 0 && field != value)
        return false;
    field = value;
    return true;
}

char Lower(char c)
{
    // The cast is needed because std::tolower is undefined for negative values, which bytes above
    // 127 can be where char is signed. IsSpace casts for the same reason.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A cursor over a text it does not own, so the text must outlive it. Char, Text and Digits move
// only when they succeed, which lets callers try alternatives one after another; a caller that
// chains several reads has to save Position and Rewind by itself.
class Reader
{
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    size_t Position() const { return m_pos; }
    void Rewind(size_t position) { m_pos = position; }
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }

    bool SkipSpaces()
    {
        size_t start = m_pos;
        while (!AtEnd() && IsSpace(m_text[m_pos]))
            ++m_pos;
        return m_pos != start;
    }

    bool Char(char c)
    {
        // Peek gives '\0' at the end of the text, so AtEnd is needed to keep a '\0' argument from
        // matching there.
        if (Peek() != c || AtEnd())
            return false;
        ++m_pos;
        return true;
    }

    bool Text(std::string_view s, bool ignoreCase)
    {
        // Empty text counts as no match, so an empty name or decimal separator is not taken as
        // found.
        if (s.empty() || m_text.size() - m_pos < s.size())
            return false;
        for (size_t i = 0; i < s.size(); ++i) {
            char a = m_text[m_pos + i];
            if (ignoreCase ? Lower(a) != Lower(s[i]) : a != s[i])
                return false;
        }
        m_pos += s.size();
        return true;
    }

    // Reads between min and max digits (greedy); fails when fewer than min are there.
    bool Digits(int min, int max, int64_t& value)
    {
        size_t start = m_pos;
        value = 0;
        // With max 2, "123" gives 12 and leaves the 3. The name before :: is looked up among types
        // and namespaces only, so the member function Text does not hide the Text that has
        // IsAsciiDigit.
        while (!AtEnd() && Text::IsAsciiDigit(m_text[m_pos]) && static_cast<int>(m_pos - start) < max)
            value = value * 10 + (m_text[m_pos++] - '0');
        if (static_cast<int>(m_pos - start) < min) {
            m_pos = start;
            return false;
        }
        return true;
    }

    int DigitsRead(size_t since) const { return static_cast<int>(m_pos - since); }

    void Advance(size_t count) { m_pos += count; }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

// Reads the longest of the names (case-insensitive) and gives its index, or -1.
template <size_t N>
int ReadName(Reader& reader, const std::array<std::string, N>& fullNames, const std::array<std::string, N>& shortNames,
             bool full, bool abbreviated)
{
    size_t start = reader.Position();
    size_t bestEnd = start;
    int best = -1;
    // Every name is tried from the same start. Stopping at the first hit could take "Jun" out of
    // "June" and leave an "e" that fails the next token. Without a hit bestEnd is still start, so
    // the reader ends where it began.
    for (size_t i = 0; i < N; ++i) {
        for (const std::string* name : {full ? &fullNames[i] : nullptr, abbreviated ? &shortNames[i] : nullptr}) {
            reader.Rewind(start);
            if (name != nullptr && reader.Text(*name, true) && reader.Position() > bestEnd) {
                bestEnd = reader.Position();
                best = static_cast<int>(i);
            }
        }
    }
    reader.Rewind(bestEnd);
    return best;
}

int FourDigitYear(int64_t year, int digits)
{
    if (digits > 2)
        return static_cast<int>(year);
    // 29 becomes 2029; 30 becomes 2030, is past the limit and turns into 1930. The test above uses
    // the digits read and not the value, so "0029" stays the year 29.
    int full = kTwoDigitYearMax / 100 * 100 + static_cast<int>(year);
    return full > kTwoDigitYearMax ? full - 100 : full;
}

// "[+-]h[h][[:]mm]", or with twoDigitHours "[+-]hh".
bool ReadOffset(Reader& reader, bool twoDigitHours, bool minutes, Fields& fields)
{
    bool negative = reader.Peek() == '-';
    if (!reader.Char('+') && !reader.Char('-'))
        return false;
    int64_t hours = 0;
    int64_t mins = 0;
    if (!reader.Digits(twoDigitHours ? 2 : 1, 2, hours))
        return false;
    if (minutes) {
        size_t mark = reader.Position();
        bool colon = reader.Char(':');
        // A colon promises minutes, so "+05:" fails, while "+05" is complete without them. "+0530"
        // and "+05:30" both give five and a half hours.
        if (!reader.Digits(2, 2, mins)) {
            if (colon)
                return false;
            reader.Rewind(mark);
        }
    }
    int64_t offset = hours * TimeSpan::TicksPerHour + mins * TimeSpan::TicksPerMinute;
    if (mins > 59 || offset > kMaxOffsetTicks)
        return false;
    fields.hasZone = true;
    fields.offsetTicks = negative ? -offset : offset;
    return true;
}

bool ReadMark(Reader& reader, std::string_view designator, Mark mark, bool firstLetterOnly, Fields& fields)
{
    if (designator.empty() || !reader.Text(firstLetterOnly ? designator.substr(0, 1) : designator, true))
        return false;
    fields.mark = mark;
    return true;
}

// Any white space character matches a blank of the pattern. Exact mode takes one for one; lenient
// mode lets a run of blanks match a run of any length, but at least one, and ignores the case of
// letters.
bool MatchLiteral(Reader& reader, std::string_view literal, Mode mode)
{
    for (size_t i = 0; i < literal.size(); ++i) {
        char c = literal[i];
        if (IsSpace(c)) {
            if (mode == Mode::Lenient) {
                while (i + 1 < literal.size() && IsSpace(literal[i + 1]))
                    ++i;
                if (!reader.SkipSpaces())
                    return false;
            } else if (!IsSpace(reader.Peek()) || reader.AtEnd()) {
                return false;
            } else {
                reader.Advance(1);
            }
        } else if (!reader.Text(literal.substr(i, 1), mode == Mode::Lenient)) {
            return false;
        }
    }
    return true;
}

bool ReadNumber(Reader& reader, int count, Mode mode, int min, int max, int& field)
{
    int64_t value = 0;
    // The minimum width is the only difference between the modes here: "5" passes for "d" in both,
    // but for "dd" only in lenient mode. Two digits are the maximum in either.
    int minDigits = mode == Mode::Lenient || count == 1 ? 1 : 2;
    if (!reader.Digits(minDigits, 2, value) || value < min || value > max)
        return false;
    return SetField(field, static_cast<int>(value));
}

bool MatchToken(Reader& reader, const DateTimePatternToken& token, const Culture& culture, Mode mode, Fields& fields)
{
    const DateTimeFormatInfo& info = culture.dateTime;
    bool lenient = mode == Mode::Lenient;
    int count = token.count;
    switch (token.field) {
    case 0:
        return MatchLiteral(reader, token.literal, mode);
    case ':':
        return reader.Text(info.timeSeparator, false);
    case '/':
        return reader.Text(info.dateSeparator, false);
    case 'd':
        if (count <= 2)
            return ReadNumber(reader, count, mode, 1, 31, fields.day);
        {
            int index =
                ReadName(reader, info.dayNames, info.abbreviatedDayNames, lenient || count >= 4, lenient || count == 3);
            return index >= 0 && SetField(fields.dayOfWeek, index);
        }
    case 'M':
        if (count <= 2)
            return ReadNumber(reader, count, mode, 1, 12, fields.month);
        {
            int index = ReadName(reader, info.monthNames, info.abbreviatedMonthNames, lenient || count >= 4,
                                 lenient || count == 3);
            return index >= 0 && SetField(fields.month, index + 1);
        }
    case 'y': {
        size_t start = reader.Position();
        int64_t value = 0;
        // "yyyy" takes exactly four digits and "yyy" three or four. The count read, not the
        // pattern's, decides whether FourDigitYear adds a century.
        bool ok = count <= 2 ? reader.Digits(lenient || count == 1 ? 1 : 2, 2, value)
                             : reader.Digits(count, count < 4 ? 4 : count, value);
        return ok && SetField(fields.year, FourDigitYear(value, reader.DigitsRead(start)));
    }
    case 'h':
        // Both 0 and 12 are let through, and Assemble works out the 24-hour value once the
        // designator is known.
        return ReadNumber(reader, count, mode, 0, 12, fields.hour);
    case 'H':
        return ReadNumber(reader, count, mode, 0, 23, fields.hour);
    case 'm':
        return ReadNumber(reader, count, mode, 0, 59, fields.minute);
    case 's':
        return ReadNumber(reader, count, mode, 0, 59, fields.second);
    case 'f':
    case 'F': {
        size_t start = reader.Position();
        int64_t value = 0;
        // 'f' needs all its digits; 'F' takes what is there, even none, because writing drops
        // trailing zeros.
        if (!reader.Digits(token.field == 'f' ? count : 0, count, value))
            return false;
        // Scales the digits to ticks: "25" is 25, and five more zeros make it 2500000, a quarter
        // of a second.
        for (int i = reader.DigitsRead(start); i < 7; ++i)
            value *= 10;
        fields.fraction = value;
        return true;
    }
    case 't':
        // A culture without designators writes nothing here, so nothing is read.
        if (info.amDesignator.empty() && info.pmDesignator.empty())
            return true;
        return ReadMark(reader, info.amDesignator, Mark::Am, count == 1, fields) ||
               ReadMark(reader, info.pmDesignator, Mark::Pm, count == 1, fields);
    case 'K':
        if (reader.Char('Z')) {
            fields.hasZone = true;
            fields.offsetTicks = 0;
            return true;
        }
        // No zone at all is also a match, since an unspecified kind is written as nothing. Wrong
        // text at this place is left for the next token or the end check to refuse.
        if (reader.Peek() == '+' || reader.Peek() == '-')
            return ReadOffset(reader, false, true, fields);
        return true;
    case 'z':
        return ReadOffset(reader, count >= 2, count >= 3, fields);
    default:
        return false;
    }
}

bool MatchPattern(Reader& reader, const std::vector<DateTimePatternToken>& tokens, const Culture& culture, Mode mode,
                  Fields& fields)
{
    for (size_t i = 0; i < tokens.size(); ++i) {
        const DateTimePatternToken& token = tokens[i];
        size_t start = reader.Position();
        if (MatchToken(reader, token, culture, mode, fields))
            continue;
        // "ss.FFF" written for a whole second has no point and no digits.
        bool optionalFraction = token.field == 0 && !token.literal.empty() && token.literal.back() == '.' &&
                                i + 1 < tokens.size() && tokens[i + 1].field == 'F';
        reader.Rewind(start);
        if (!optionalFraction)
            return false;
        // Matches the literal again without its point and then skips the 'F' token, the
        // counterpart of AppendToken dropping the point. "12:30:05" can so be read with
        // "HH:mm:ss.FFF".
        std::string_view before(token.literal.data(), token.literal.size() - 1);
        if (!MatchLiteral(reader, before, mode))
            return false;
        ++i;
    }
    return true;
}

// "H[H]:mm[:ss[.f...]]" with an optional AM/PM designator after it.
bool ReadTime(Reader& reader, const Culture& culture, Fields& fields)
{
    const DateTimeFormatInfo& info = culture.dateTime;
    // A plain colon works in every culture, next to the culture's own separator.
    auto separator = [&] { return reader.Text(info.timeSeparator, false) || reader.Char(':'); };
    int64_t hour = 0, minute = 0, second = 0;
    if (!reader.Digits(1, 2, hour) || !separator() || !reader.Digits(1, 2, minute))
        return false;
    size_t mark = reader.Position();
    // If no digits follow, the separator is given back, so a text such as "12:30:" still has
    // unread characters and ReadRest refuses it.
    if (separator()) {
        if (!reader.Digits(1, 2, second))
            reader.Rewind(mark);
    }
    if (reader.Position() != mark) {
        size_t beforePoint = reader.Position();
        if (reader.Char('.') || reader.Text(culture.number.decimalSeparator, false)) {
            size_t start = reader.Position();
            int64_t digit = 0;
            int64_t fraction = 0;
            int digits = 0;
            bool roundUp = false;
            // Seven digits are kept, the eighth decides the rounding and later ones are read but
            // ignored: "12345678" gives 1234567 and rounds up to 1234568.
            while (reader.Digits(1, 1, digit)) {
                if (digits < 7)
                    fraction = fraction * 10 + digit;
                else if (digits == 7)
                    roundUp = digit >= 5;
                ++digits;
            }
            if (reader.Position() == start) {
                reader.Rewind(beforePoint);
            } else {
                for (int i = digits; i < 7; ++i)
                    fraction *= 10;
                // 9999999 rounded up is a whole second; Assemble adds the fraction as ticks, so it
                // carries into the seconds, minutes and even the date.
                fields.fraction = fraction + (roundUp ? 1 : 0);
            }
        }
    }
    if (hour > 23 || minute > 59 || second > 59)
        return false;
    fields.hour = static_cast<int>(hour);
    fields.minute = static_cast<int>(minute);
    fields.second = static_cast<int>(second);

    size_t beforeMark = reader.Position();
    reader.SkipSpaces();
    // The culture's designators go first, then the English ones. With none found the blanks are
    // given back and the time stands as a 24-hour one.
    if (!ReadMark(reader, info.amDesignator, Mark::Am, false, fields) &&
        !ReadMark(reader, info.pmDesignator, Mark::Pm, false, fields) &&
        !ReadMark(reader, "AM", Mark::Am, false, fields) && !ReadMark(reader, "PM", Mark::Pm, false, fields))
        reader.Rewind(beforeMark);
    return true;
}

bool ReadZone(Reader& reader, Fields& fields)
{
    size_t start = reader.Position();
    reader.SkipSpaces();
    if (reader.Text("GMT", true) || reader.Char('Z')) {
        fields.hasZone = true;
        fields.offsetTicks = 0;
        return true;
    }
    if ((reader.Peek() == '+' || reader.Peek() == '-') && ReadOffset(reader, false, true, fields))
        return true;
    reader.Rewind(start);
    return false;
}

// The optional time (after a 'T' or white space) and zone that may follow a date, then the end of the text.
bool ReadRest(Reader& reader, const Culture& culture, Fields& fields, bool afterDate)
{
    if (afterDate) {
        bool spaced = reader.SkipSpaces();
        if (reader.AtEnd())
            return true;
        // Something must part the time from the date. Without this check, digits left over from a
        // date field could be read as an hour.
        if (!reader.Char('T') && !spaced)
            return false;
    }
    if (!ReadTime(reader, culture, fields))
        return false;
    // The result is ignored because the zone is optional; a malformed one stays unread and fails
    // the end check below. A zone is looked for only after a time, so a date followed directly by
    // 'Z' is refused.
    ReadZone(reader, fields);
    reader.SkipSpaces();
    return reader.AtEnd();
}

std::optional<DateTime> Assemble(Fields f)
{
    if (f.year < 0 || f.month < 0 || f.day < 0) {
        DateTime today = DateTime::Now();
        // A time alone gets today's date and a year alone its 1 January. Otherwise a missing year
        // is the current one and a missing month or day is 1, so "May 2024" means 1 May 2024.
        if (f.month < 0 && f.day < 0) {
            if (f.year < 0) {
                f.year = today.Year();
                f.month = today.Month();
                f.day = today.Day();
            } else {
                f.month = 1;
                f.day = 1;
            }
        } else {
            if (f.year < 0)
                f.year = today.Year();
            if (f.month < 0)
                f.month = 1;
            if (f.day < 0)
                f.day = 1;
        }
    }
    int hour = f.hour < 0 ? 0 : f.hour;
    if (f.mark != Mark::None) {
        // A designator needs a 12-hour value, so "13:00 PM" is refused. 12 AM becomes 0, 12 PM
        // stays 12 and 3 PM becomes 15.
        if (hour > 12)
            return std::nullopt;
        if (f.mark == Mark::Am && hour == 12)
            hour = 0;
        else if (f.mark == Mark::Pm && hour < 12)
            hour += 12;
    }
    int minute = f.minute < 0 ? 0 : f.minute;
    int second = f.second < 0 ? 0 : f.second;
    // These checks keep the DateTime constructor from throwing, so bad input ends as an empty
    // result. Year and month must be tested before the day, because DaysInMonth throws when they
    // are out of range. 29 February without a year passes only if the current year is a leap year.
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
        f.day > DateTime::DaysInMonth(f.year, f.month) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    int64_t ticks = DateTime(f.year, f.month, f.day, hour, minute, second).Ticks() + f.fraction;
    // A fraction rounded up in the last second of 9999 lands one tick past the maximum.
    if (ticks > DateTime::MaxTicks)
        return std::nullopt;
    DateTime value(ticks);
    // A weekday that contradicts the date makes the text invalid. The index from ReadName can be
    // compared directly because the day names are in DayOfWeek order.
    if (f.dayOfWeek >= 0 && static_cast<int>(value.DayOfWeek()) != f.dayOfWeek)
        return std::nullopt;
    if (!f.hasZone)
        return value;
    // The offset is local minus UTC, so it is subtracted: 12:00 at +02:00 is 10:00 UTC, which is
    // then shown in the system's zone.
    int64_t utc = ticks - f.offsetTicks;
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks)
        return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

// One date pattern to try, with the culture for its names and separators. The culture is only
// pointed to and must stay alive during the call.
struct Candidate
{
    std::string pattern;
    const Culture* culture;
    Mode mode;
};

} // namespace

std::optional<DateTime> DateTimeParse::Parse(std::string_view text, const Culture& culture)
{
    const Culture& invariant = Culture::Invariant();
    const DateTimeFormatInfo& info = culture.dateTime;
    // Order matters, as the first pattern that yields a valid value wins. The two year-first
    // patterns demand four digits at the start, so "05/06/2024" passes them by and is read in the
    // culture's own day and month order.
    const Candidate candidates[] = {
        {"yyyy'-'M'-'d", &invariant, Mode::Exact},       {"yyyy'/'M'/'d", &invariant, Mode::Exact},
        {info.longDatePattern, &culture, Mode::Lenient}, {info.shortDatePattern, &culture, Mode::Lenient},
        {info.monthDayPattern, &culture, Mode::Lenient}, {info.yearMonthPattern, &culture, Mode::Lenient},
        {"ddd, d MMM yyyy", &invariant, Mode::Lenient},
    };
    for (const Candidate& candidate : candidates) {
        Reader reader(text);
        reader.SkipSpaces();
        Fields fields;
        if (!MatchPattern(reader, DateTimeFormat::Tokenize(candidate.pattern), *candidate.culture, candidate.mode,
                          fields))
            continue;
        // The time part uses the caller's culture even after an invariant date. This step also
        // weeds out partial matches: "May 2024" under "MMMM d" reads day 20, and the "24" left
        // over sends it on to the next pattern.
        if (!ReadRest(reader, culture, fields, true))
            continue;
        // An impossible date does not end the search; a later pattern may read the same digits in
        // another order.
        if (std::optional<DateTime> value = Assemble(fields))
            return value;
    }
    Reader reader(text);
    reader.SkipSpaces();
    Fields fields;
    // No date pattern fitted, so the text has to be a time from its first character after any
    // white space.
    if (ReadRest(reader, culture, fields, false))
        return Assemble(fields);
    return std::nullopt;
}

std::optional<DateTime> DateTimeParse::ParseExact(std::string_view text, std::string_view format,
                                                  const Culture& culture)
{
    if (format.empty())
        throw FormatException(kBadFormat);
    const Culture* patternCulture = &culture;
    std::string pattern(format);
    if (format.size() == 1) {
        // 'U' is given an empty pattern and so fails like an unknown letter. For "r" and "u" the
        // GMT or 'Z' is quoted text that sets no zone, so the result is unspecified; the 'K' in
        // "o" does set one.
        pattern =
            format[0] == 'U' ? std::string() : DateTimeFormat::StandardPattern(format[0], culture, &patternCulture);
        if (pattern.empty() || patternCulture == nullptr)
            throw FormatException(kBadFormat);
    }
    std::vector<DateTimePatternToken> tokens = DateTimeFormat::Tokenize(pattern);
    Reader reader(text);
    Fields fields;
    // Unlike Parse, no white space is skipped at either end, and a single unread character makes
    // the text fail.
    if (!MatchPattern(reader, tokens, *patternCulture, Mode::Exact, fields) || !reader.AtEnd())
        return std::nullopt;
    return Assemble(fields);
}

} // namespace base
