/*
 * Builds the fixed culture tables and tracks which one is current. The accessors hold the
 * builders' results as function-local statics, so their addresses stay valid until the program
 * ends. Find() picks among them by name, FromEnvironment() applies it to the locale variables, and
 * that answer seeds the shared slot behind Current() and SetCurrent().
 */
#include "platform/base/Culture.h"

#include <atomic>
#include <cctype>
#include <cstdlib>

namespace base {

namespace {

const std::array<std::string, 12> kEnglishMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                    "July",    "August",   "September", "October", "November", "December"};
const std::array<std::string, 12> kEnglishMonthsShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<std::string, 7> kEnglishDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
const std::array<std::string, 7> kEnglishDaysShort = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Members not set here keep their struct defaults, such as the "n %" percent pattern. MakeEnUS()
// starts from this result, so a change here reaches en-US too unless it is overridden there.
Culture MakeInvariant()
{
    Culture c;
    c.name = "";
    c.number.currencyPositivePattern = "$n";
    c.number.currencyNegativePattern = "-$n";
    c.dateTime.monthNames = kEnglishMonths;
    c.dateTime.abbreviatedMonthNames = kEnglishMonthsShort;
    c.dateTime.dayNames = kEnglishDays;
    c.dateTime.abbreviatedDayNames = kEnglishDaysShort;
    c.dateTime.shortDatePattern = "MM/dd/yyyy";
    c.dateTime.longDatePattern = "dddd, dd MMMM yyyy";
    c.dateTime.shortTimePattern = "HH:mm";
    c.dateTime.longTimePattern = "HH:mm:ss";
    c.dateTime.monthDayPattern = "MMMM dd";
    c.dateTime.yearMonthPattern = "yyyy MMMM";
    return c;
}

Culture MakeEnUS()
{
    Culture c = MakeInvariant();
    c.name = "en-US";
    c.number.currencySymbol = "$";
    c.number.percentPositivePattern = "n%";
    c.number.percentNegativePattern = "-n%";
    c.dateTime.shortDatePattern = "M/d/yyyy";
    c.dateTime.longDatePattern = "dddd, MMMM d, yyyy";
    c.dateTime.shortTimePattern = "h:mm tt";
    c.dateTime.longTimePattern = "h:mm:ss tt";
    c.dateTime.monthDayPattern = "MMMM d";
    c.dateTime.yearMonthPattern = "MMMM yyyy";
    return c;
}

Culture MakeDeDE()
{
    // Starts from a plain Culture, not from MakeInvariant(), so a name array or date pattern left
    // out below would stay empty.
    Culture c;
    c.name = "de-DE";
    c.number.decimalSeparator = ",";
    c.number.groupSeparator = ".";
    c.number.currencySymbol = "\xE2\x82\xAC";
    c.number.currencyPositivePattern = "n $";
    c.number.currencyNegativePattern = "-n $";
    c.number.percentPositivePattern = "n %";
    c.number.percentNegativePattern = "-n %";
    c.dateTime.monthNames = {"Januar", "Februar", "M\xC3\xA4rz",   "April",    "Mai",      "Juni",
                             "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    c.dateTime.abbreviatedMonthNames = {"Jan", "Feb", "M\xC3\xA4r", "Apr", "Mai", "Jun",
                                        "Jul", "Aug", "Sep",        "Okt", "Nov", "Dez"};
    c.dateTime.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    c.dateTime.abbreviatedDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    c.dateTime.amDesignator = "";
    c.dateTime.pmDesignator = "";
    c.dateTime.dateSeparator = ".";
    c.dateTime.shortDatePattern = "dd.MM.yyyy";
    c.dateTime.longDatePattern = "dddd, d. MMMM yyyy";
    c.dateTime.shortTimePattern = "HH:mm";
    c.dateTime.longTimePattern = "HH:mm:ss";
    c.dateTime.monthDayPattern = "d. MMMM";
    c.dateTime.yearMonthPattern = "MMMM yyyy";
    return c;
}

// Ignores letter case and treats '_' as '-', so "DE_de" matches "de-DE". The cast to unsigned char
// is needed because std::tolower is undefined for negative values other than EOF.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(a[i])));
        char y = b[i] == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(b[i])));
        if (x != y)
            return false;
    }
    return true;
}

// Set up on first use, so later changes to the environment do not move Current(). The release
// store and acquire load ensure that a thread seeing a new pointer also sees the culture behind it
// fully built.
std::atomic<const Culture*>& CurrentSlot()
{
    static std::atomic<const Culture*> slot{&Culture::FromEnvironment()};
    return slot;
}

} // namespace

const Culture& Culture::Invariant()
{
    static const Culture c = MakeInvariant();
    return c;
}

const Culture& Culture::EnUS()
{
    static const Culture c = MakeEnUS();
    return c;
}

const Culture& Culture::DeDE()
{
    static const Culture c = MakeDeDE();
    return c;
}

const Culture* Culture::Find(std::string_view name)
{
    for (const Culture* c : {&Invariant(), &EnUS(), &DeDE()}) {
        if (SameName(c->name, name))
            return c;
    }
    return nullptr;
}

const Culture& Culture::Current()
{
    return *CurrentSlot().load(std::memory_order_acquire);
}

// Takes effect for the whole process, not just this thread. Only the address is kept, so the
// culture must outlive its use as the current one.
void Culture::SetCurrent(const Culture& culture)
{
    CurrentSlot().store(&culture, std::memory_order_release);
}

const Culture& Culture::FromEnvironment()
{
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(var);
        if (value == nullptr || *value == '\0')
            continue;
        std::string_view locale(value);
        // Cuts the codeset and modifier: "de_DE.UTF-8" becomes "de_DE". Without either,
        // find_first_of gives npos and the text stays whole.
        locale = locale.substr(0, locale.find_first_of(".@"));
        // A value such as ".UTF-8" is cut to nothing and could match only an empty name, which is
        // refused here, so it ends at en-US.
        if (const Culture* c = Find(locale); c != nullptr && !c->name.empty())
            return *c;
        break; // the first variable that is set decides, as the C library does
    }
    return EnUS();
}

} // namespace base
