/*
 * Expands a format string in one pass from left to right. Plain text is copied in runs, a doubled
 * brace gives one brace, and ItemReader parses each item in place before the argument's own
 * function appends its text. FormatArgs then goes on behind the item's closing brace. Errors are
 * thrown, so a caller does not get a partial result.
 */
#include "platform/base/CompositeFormat.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Utf16.h"
#include "platform/base/Text.h"

namespace base::detail {

namespace {

constexpr const char* kMalformed = "Input string was not in a correct format.";
constexpr const char* kIndexOutOfRange =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr std::size_t kNumberLimit = 1000000; // indexes and alignments stay below this

[[noreturn]] void ThrowMalformed()
{
    throw FormatException(kMalformed);
}

class ItemReader
{
public:
    explicit ItemReader(std::string_view format, std::size_t position) : m_format(format), m_pos(position) {}

    std::size_t Position() const { return m_pos; }
    bool AtEnd() const { return m_pos >= m_format.size(); }
    // Needs AtEnd to be false; the index is not checked.
    char Peek() const { return m_format[m_pos]; }
    void Skip() { ++m_pos; }

    void SkipBlanks()
    {
        while (!AtEnd() && Peek() == ' ')
            ++m_pos;
    }

    // Digits that must start right here; the text may not end after them.
    std::size_t ReadNumber()
    {
        if (AtEnd() || !Text::IsAsciiDigit(Peek()))
            ThrowMalformed();
        std::size_t value = 0;
        while (!AtEnd() && Text::IsAsciiDigit(Peek())) {
            value = value * 10 + static_cast<std::size_t>(Peek() - '0');
            ++m_pos;
            // Checked after each digit, so value stays below 10000000 and cannot overflow however
            // many digits follow.
            if (value >= kNumberLimit)
                ThrowMalformed();
        }
        // At least the closing brace has to follow a number.
        if (AtEnd())
            ThrowMalformed();
        return value;
    }

    // The item format up to its closing brace, with "{{" and "}}" inside it unescaped into `scratch`.
    std::string_view ReadItemFormat(std::string& scratch)
    {
        const std::size_t start = m_pos;
        bool escaped = false;
        for (;; ++m_pos) {
            if (AtEnd())
                ThrowMalformed();
            const char c = Peek();
            if (c != '{' && c != '}')
                continue;
            // A doubled brace counts as an escape before it can close the item: in "{0:x}}}" the
            // first two give a literal brace and the third closes, leaving "x}".
            if (m_pos + 1 < m_format.size() && m_format[m_pos + 1] == c) {
                escaped = true;
                ++m_pos;
                continue;
            }
            if (c == '{')
                ThrowMalformed();
            break;
        }
        const std::string_view raw = m_format.substr(start, m_pos - start);
        // Without escapes the result is a view into the format itself. Otherwise it views scratch
        // and holds only until the next call that unescapes, so it has to be used before then.
        if (!escaped)
            return raw;
        scratch.clear();
        for (std::size_t i = 0; i < raw.size(); ++i) {
            scratch += raw[i];
            // Each brace in raw is one of a pair, so the next character can be skipped.
            if (raw[i] == '{' || raw[i] == '}')
                ++i; // the second of a doubled brace
        }
        return scratch;
    }

private:
    std::string_view m_format;
    std::size_t m_pos;
};

} // namespace

std::string FormatArgs(const Culture& culture, std::string_view format, const FormatArg* args, std::size_t count)
{
    std::string out;
    out.reserve(format.size() + 8 * count);
    std::string scratch;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            // The current character is no brace, so the run is never empty and the loop moves on.
            std::size_t next = format.find_first_of("{}", i);
            if (next == std::string_view::npos)
                next = format.size();
            out.append(format.substr(i, next - i));
            i = next;
            continue;
        }
        // Tested before items, so "{{0}}" prints "{0}" without touching an argument.
        if (i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '}')
            ThrowMalformed();

        ItemReader reader(format, i + 1);
        // Blanks may follow the index but not precede it: "{0 , -5 :x}" is accepted, "{ 0}" is
        // malformed.
        const std::size_t index = reader.ReadNumber();
        if (index >= count)
            throw FormatException(kIndexOutOfRange);
        reader.SkipBlanks();
        bool leftAlign = false;
        std::size_t width = 0;
        if (!reader.AtEnd() && reader.Peek() == ',') {
            reader.Skip();
            reader.SkipBlanks();
            if (!reader.AtEnd() && reader.Peek() == '-') {
                leftAlign = true;
                reader.Skip();
            }
            width = reader.ReadNumber();
            reader.SkipBlanks();
        }
        std::string_view itemFormat;
        if (!reader.AtEnd() && reader.Peek() == ':') {
            reader.Skip();
            itemFormat = reader.ReadItemFormat(scratch);
        }
        // Catches leftovers such as the x in "{0x}".
        if (reader.AtEnd() || reader.Peek() != '}')
            ThrowMalformed();
        i = reader.Position() + 1;

        // Marks where this item's text begins, for measuring and padding it.
        const std::size_t start = out.size();
        args[index].append(out, args[index].value, itemFormat, culture);
        if (width > 0) {
            const auto length = static_cast<std::size_t>(Text::Utf16Length(std::string_view(out).substr(start)));
            // With width 5, "42" gets three blanks, in front by default or behind after a minus
            // sign. Longer text is not cut.
            if (length < width) {
                if (leftAlign)
                    out.append(width - length, ' ');
                else
                    out.insert(start, width - length, ' ');
            }
        }
    }
    return out;
}

} // namespace base::detail
