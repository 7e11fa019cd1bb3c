#include "platform/base/CustomNumberFormat.h"

#include <algorithm>
#include <climits>

// A section is read twice: once to learn its shape (placeholders before and after the point, the outer
// '0's, grouping, scaling, exponent), which decides where the number is rounded, and once to write it.
// Integer placeholders are matched to the number's digits from the decimal point leftwards; digits beyond
// the placeholders are all written at the first one, and literals between placeholders stay in place.

namespace base {

namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";
constexpr int kScalingGroup = 3; // each scaling comma divides by 1000

struct Sections
{
    std::string_view part[3];
    int count = 0;
};

// The index of the closing quote that matches the one at `open`, or the last index when there is none.
size_t SkipQuoted(std::string_view text, size_t open)
{
    const size_t close = text.find(text[open], open + 1);
    return close == std::string_view::npos ? text.size() - 1 : close;
}

Sections SplitSections(std::string_view format)
{
    Sections sections;
    size_t start = 0;
    for (size_t i = 0; i < format.size() && sections.count < 2; ++i) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            i = SkipQuoted(format, i);
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            sections.part[sections.count++] = format.substr(start, i - start);
            start = i + 1;
        }
    }
    // the last section ends at the next unquoted ';', which the writer stops at
    sections.part[sections.count++] = format.substr(std::min(start, format.size()));
    return sections;
}

// Section `which` when it exists and is not empty, else the first.
int ChooseSection(const Sections& sections, int which)
{
    return which < sections.count && !sections.part[which].empty() ? which : 0;
}

// The length of an exponent marker at `i` ("E0", "e+00", "E-0"), or 0 when the 'E' there is a literal.
size_t ExponentLength(std::string_view text, size_t i)
{
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-'))
        ++j;
    if (j >= text.size() || text[j] != '0')
        return 0;
    while (j < text.size() && text[j] == '0')
        ++j;
    return j - i;
}

struct Shape
{
    int digitCount = 0;      // '0' and '#' placeholders
    int decimalPos = -1;     // placeholders before the decimal point
    int firstZero = INT_MAX; // placeholder index of the first '0'
    int lastZero = 0;        // one past the placeholder index of the last '0'
    int scaleAdjust = 0;     // powers of ten from '%', per mille and scaling commas
    bool grouping = false;
    bool scientific = false;
};

Shape ReadShape(std::string_view text)
{
    Shape shape;
    int commaPos = -1; // placeholders before the latest run of commas
    int commaCount = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case ';':
            i = text.size();
            break;
        case '#':
            ++shape.digitCount;
            break;
        case '0':
            if (shape.firstZero == INT_MAX)
                shape.firstZero = shape.digitCount;
            ++shape.digitCount;
            shape.lastZero = shape.digitCount;
            break;
        case '.':
            if (shape.decimalPos < 0)
                shape.decimalPos = shape.digitCount;
            break;
        case ',':
            if (shape.digitCount > 0 && shape.decimalPos < 0) {
                if (commaPos == shape.digitCount) {
                    ++commaCount;
                    break;
                }
                if (commaPos >= 0)
                    shape.grouping = true; // an earlier comma stands between placeholders
                commaPos = shape.digitCount;
                commaCount = 1;
            }
            break;
        case '%':
            shape.scaleAdjust += 2;
            break;
        case '\'':
        case '"':
            i = SkipQuoted(text, i);
            break;
        case '\\':
            ++i;
            break;
        case 'E':
        case 'e':
            if (size_t length = ExponentLength(text, i); length != 0) {
                shape.scientific = true;
                i += length - 1;
            }
            break;
        default:
            if (text.substr(i, kPerMille.size()) == kPerMille) {
                shape.scaleAdjust += 3;
                i += kPerMille.size() - 1;
            }
            break;
        }
    }
    if (shape.decimalPos < 0)
        shape.decimalPos = shape.digitCount;
    if (commaPos >= 0) {
        if (commaPos == shape.decimalPos)
            shape.scaleAdjust -= kScalingGroup * commaCount;
        else
            shape.grouping = true;
    }
    return shape;
}

void AppendExponent(std::string& out, int exponent, std::string_view marker, const NumberFormatInfo& info)
{
    // marker: 'E' or 'e', an optional sign rule, then one '0' per minimum digit
    out += marker[0];
    size_t zeros = marker.size() - 1;
    const bool alwaysSign = marker[1] == '+';
    if (marker[1] == '+' || marker[1] == '-')
        --zeros;
    if (exponent < 0) {
        out += info.negativeSign;
        exponent = -exponent;
    } else if (alwaysSign) {
        out += info.positiveSign;
    }
    char buffer[12];
    size_t length = 0;
    do {
        buffer[length++] = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    } while (exponent != 0);
    for (size_t i = length; i < zeros; ++i)
        out += '0';
    while (length > 0)
        out += buffer[--length];
}

} // namespace

void AppendCustomFormat(std::string& out, DecimalNumber number, std::string_view format, const NumberFormatInfo& info)
{
    const Sections sections = SplitSections(format);
    int section = ChooseSection(sections, number.IsZero() ? 2 : number.negative ? 1 : 0);
    Shape shape;
    for (;;) {
        shape = ReadShape(sections.part[section]);
        if (number.IsZero())
            break;
        number.scale += shape.scaleAdjust;
        number.RoundTo(shape.scientific ? shape.digitCount : number.scale + shape.digitCount - shape.decimalPos);
        if (!number.IsZero())
            break;
        // a value that rounds to nothing is written by the zero section
        const int zeroSection = ChooseSection(sections, 2);
        if (zeroSection == section)
            break;
        section = zeroSection;
    }

    const std::string_view text = sections.part[section];
    const int intPlaces = shape.decimalPos;
    const int minInt = shape.firstZero < shape.decimalPos ? shape.decimalPos - shape.firstZero : 0;
    const int minFraction = shape.lastZero > shape.decimalPos ? shape.lastZero - shape.decimalPos : 0;
    // the digit of weight w (0 = units) is digits[top - w]; the first fraction digit is digits[fractionStart]
    int top;
    int intDigits;
    int fractionStart;
    int exponent = 0;
    if (shape.scientific) {
        top = intPlaces - 1;
        intDigits = intPlaces;
        fractionStart = intPlaces;
        exponent = number.IsZero() ? 0 : number.scale - intPlaces;
    } else {
        top = number.scale - 1;
        intDigits = std::max(std::max(number.scale, 0), minInt);
        fractionStart = number.scale;
    }
    const bool hasFraction = minFraction > 0 || number.count > fractionStart;
    const int groupSize = shape.grouping && !shape.scientific ? info.groupSize : 0;

    auto writeIntDigit = [&](int weight) {
        out += number.DigitAt(top - weight);
        if (groupSize > 0 && weight > 0 && weight % groupSize == 0)
            out += info.groupSeparator;
    };
    bool leadingWritten = false;
    auto writeLeading = [&] {
        if (leadingWritten)
            return;
        leadingWritten = true;
        for (int weight = intDigits - 1; weight >= intPlaces; --weight)
            writeIntDigit(weight);
    };

    if (number.negative && section == 0)
        out += info.negativeSign;
    int intSeen = 0;
    int fractionSeen = 0;
    bool pastPoint = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case ';':
            return;
        case '#':
        case '0':
            if (!pastPoint) {
                writeLeading();
                const int weight = intPlaces - 1 - intSeen++;
                if (weight < intDigits)
                    writeIntDigit(weight);
            } else {
                const int j = fractionSeen++;
                if (j < minFraction || fractionStart + j < number.count)
                    out += number.DigitAt(fractionStart + j);
            }
            break;
        case '.':
            if (!pastPoint) {
                writeLeading();
                pastPoint = true;
                if (hasFraction)
                    out += info.decimalSeparator;
            }
            break; // a second point writes nothing
        case ',':
            break;
        case '%':
            out += info.percentSymbol;
            break;
        case '\'':
        case '"': {
            const size_t close = text.find(c, i + 1);
            const size_t end = close == std::string_view::npos ? text.size() : close;
            out.append(text.substr(i + 1, end - i - 1));
            i = end;
            break;
        }
        case '\\':
            if (i + 1 < text.size())
                out += text[++i];
            break;
        case 'E':
        case 'e':
            if (size_t length = ExponentLength(text, i); length != 0) {
                AppendExponent(out, exponent, text.substr(i, length), info);
                i += length - 1;
            } else {
                out += c;
            }
            break;
        default:
            out += c;
            break;
        }
    }
}

} // namespace base
