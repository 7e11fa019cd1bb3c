#pragma once

#include <cstdint>

namespace QX::Vantel {

// The large-number notation StringUtils::ToFormattedString writes.
enum class StringFormatType : std::int32_t
{
    None = 0,
    Scientific = 1,
    Latin = 2,
    KMB = 3,
    Alphabet = 4,
};

} // namespace QX::Vantel
