#pragma once
// General categories of Unicode code points (Unicode 14), in the numbering the original runtime used.

#include <cstdint>

namespace base {

enum class UnicodeCategory : std::uint8_t
{
    UppercaseLetter,
    LowercaseLetter,
    TitlecaseLetter,
    ModifierLetter,
    OtherLetter,
    NonSpacingMark,
    SpacingCombiningMark,
    EnclosingMark,
    DecimalDigitNumber,
    LetterNumber,
    OtherNumber,
    SpaceSeparator,
    LineSeparator,
    ParagraphSeparator,
    Control,
    Format,
    Surrogate,
    PrivateUse,
    ConnectorPunctuation,
    DashPunctuation,
    OpenPunctuation,
    ClosePunctuation,
    InitialQuotePunctuation,
    FinalQuotePunctuation,
    OtherPunctuation,
    MathSymbol,
    CurrencySymbol,
    ModifierSymbol,
    OtherSymbol,
    OtherNotAssigned,
};

// The category of a code point; OtherNotAssigned for unassigned ones and for values past U+10FFFF.
UnicodeCategory GetUnicodeCategory(char32_t codePoint);

} // namespace base
