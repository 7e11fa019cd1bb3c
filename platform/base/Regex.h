#pragma once
// A compiled regular expression with Unicode semantics: \d, \w, \s and case folding follow Unicode
// properties, "." stops only at "\n", and "$" also matches before a final "\n". Positions in results
// count UTF-16 units of the input; invalid UTF-8 in the input reads as U+FFFD. A Regex is immutable and
// may be shared between threads: each call keeps its own match state.

#include "platform/base/RegexMatch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace base {

enum class RegexOptions : std::uint32_t
{
    None = 0,
    IgnoreCase = 1,
    Multiline = 2,       // "^" and "$" also match at line breaks
    ExplicitCapture = 4, // only named groups capture
    Singleline = 16,     // "." matches "\n" too
    IgnorePatternWhitespace = 32,
};

constexpr RegexOptions operator|(RegexOptions a, RegexOptions b)
{
    return static_cast<RegexOptions>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr RegexOptions operator&(RegexOptions a, RegexOptions b)
{
    return static_cast<RegexOptions>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

class Regex
{
public:
    using MatchEvaluator = std::function<std::string(const RegexMatch&)>;

    // Compiles once. Throws ArgumentException naming the offset and the reason for an invalid pattern.
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);

    const std::string& Pattern() const;

    bool IsMatch(std::string_view input) const;
    // The first match, or an unsuccessful one.
    RegexMatch Match(std::string_view input) const;
    // All matches, left to right, not overlapping. After an empty match the next search starts one
    // character further on, so "x*" finds an empty match at every position of "ab".
    std::vector<RegexMatch> Matches(std::string_view input) const;

    // The first `count` matches (all when negative) replaced by `replacement`, where "$1" or "${1}" is a
    // group by number, "${name}" by name, "$0" and "$&" the whole match, "$$" a "$"; a reference to a group
    // the pattern lacks stays literal text.
    std::string Replace(std::string_view input, std::string_view replacement, int32_t count = -1) const;
    // The same with each replacement computed from its match.
    std::string Replace(std::string_view input, const MatchEvaluator& evaluator, int32_t count = -1) const;

    // The pieces between matches; after each piece come the values of the groups that took part in that
    // match, by group number. No match gives the whole input.
    std::vector<std::string> Split(std::string_view input) const;

    // `text` with every character that has a meaning in a pattern escaped, white space included.
    static std::string Escape(std::string_view text);

    // One-off forms that compile the pattern on each call; hold a Regex for repeated use.
    static bool IsMatch(std::string_view input, std::string_view pattern, RegexOptions options = RegexOptions::None);
    static std::string Replace(std::string_view input, std::string_view pattern, std::string_view replacement,
                               RegexOptions options = RegexOptions::None);

private:
    struct Compiled;

    std::shared_ptr<const Compiled> m_compiled;
};

} // namespace base
