#pragma once
// Culture data for number and date texts. Three cultures exist: invariant (name ""), "en-US" and the
// comma-decimal "de-DE". Texts the system writes for itself use Invariant(); texts shown to the player
// use Current(), which comes from the environment's locale (LC_ALL, LC_NUMERIC, LANG) when that names a
// supported culture, else "en-US".

#include <array>
#include <string>
#include <string_view>

namespace base {

struct NumberFormatInfo
{
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    int groupSize = 3;
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string nanSymbol = "NaN";
    std::string positiveInfinity = "Infinity";
    std::string negativeInfinity = "-Infinity";
    std::string percentSymbol = "%";
    std::string currencySymbol = "\xC2\xA4";
    int currencyDecimalDigits = 2;
    // Where the symbol and sign stand: "$n" / "-$n" style patterns with 'n' for the number, '$' for the
    // symbol and '-' for the negative sign.
    std::string currencyPositivePattern = "$n";
    std::string currencyNegativePattern = "-$n";
    // Percent patterns, 'n' number, '%' symbol, '-' sign.
    std::string percentPositivePattern = "n %";
    std::string percentNegativePattern = "-n %";
};

struct DateTimeFormatInfo
{
    std::array<std::string, 12> monthNames;
    std::array<std::string, 12> abbreviatedMonthNames;
    std::array<std::string, 7> dayNames; // Sunday first
    std::array<std::string, 7> abbreviatedDayNames;
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string shortDatePattern;  // "d"
    std::string longDatePattern;   // "D"
    std::string shortTimePattern;  // "t"
    std::string longTimePattern;   // "T"
    std::string monthDayPattern;   // "M"
    std::string yearMonthPattern;  // "Y"
    // "G" is shortDatePattern + " " + longTimePattern, "g" shortDate + " " + shortTime, "F" long date +
    // " " + long time, "f" long date + " " + short time.
};

class Culture
{
public:
    std::string name;
    NumberFormatInfo number;
    DateTimeFormatInfo dateTime;

    static const Culture& Invariant();
    static const Culture& EnUS();
    static const Culture& DeDE();

    // The culture of that name ("", "en-US", "de-DE"; case-insensitive, '_' accepted for '-'), or nullptr.
    static const Culture* Find(std::string_view name);

    // The culture texts shown to the player follow. Thread-safe to read.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    // The culture the environment's locale names, or "en-US".
    static const Culture& FromEnvironment();
};

// Restores the previous current culture when it leaves scope (tests switch cultures with it).
class CultureScope
{
public:
    explicit CultureScope(const Culture& culture) : m_previous(&Culture::Current()) { Culture::SetCurrent(culture); }
    ~CultureScope() { Culture::SetCurrent(*m_previous); }
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    const Culture* m_previous;
};

} // namespace base
