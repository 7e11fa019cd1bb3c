#pragma once
// Date-and-time texts: the standard one-letter formats expand to custom patterns of a culture, and a custom
// pattern is split into tokens that formatting writes and parsing (DateTimeParse) reads.

#include "platform/base/Culture.h"

#include <string>
#include <string_view>
#include <vector>

namespace base {

class DateTime;

// A field letter repeated `count` times ('d', 'M', 'y', 'h', 'H', 'm', 's', 'f', 'F', 't', 'K', 'z'), a culture
// separator (':' time, '/' date, count 1), or literal text (field 0).
struct DateTimePatternToken
{
    char field = 0;
    int count = 0;
    std::string literal;
};

class DateTimeFormat
{
public:
    // Writes value in a standard or custom format; an empty format is "G". FormatException for a bad format.
    static std::string Format(const DateTime& value, std::string_view format, const Culture& culture);

    // The custom pattern a standard format letter stands for, with in *patternCulture the culture whose names and
    // separators it uses (the invariant one for "r", "s", "u", "o"). Empty when the letter is not a standard one.
    static std::string StandardPattern(char letter, const Culture& culture, const Culture** patternCulture);

    // Splits a custom pattern; FormatException for an unterminated quote, a trailing '\\', a bad '%' or more
    // than seven fraction letters.
    static std::vector<DateTimePatternToken> Tokenize(std::string_view pattern);
};

} // namespace base
