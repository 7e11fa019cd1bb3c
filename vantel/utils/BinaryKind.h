#pragma once

#include <cstdint>

namespace QX::Vantel::Utils {

// The tag before each value of a binary object stream. Readers check every tag, so data decoded as a
// type other than the one written fails instead of giving a wrong value.
enum class BinaryKind : std::uint8_t
{
    Boolean = 1,
    Signed = 2,   // zigzag varint
    Unsigned = 3, // varint
    Single = 4,   // 4 bytes, little-endian IEEE 754
    Double = 5,   // 8 bytes, little-endian IEEE 754
    Text = 6,     // varint byte count, then UTF-8
    Sequence = 7, // varint element count, then the elements
    Map = 8,      // varint entry count, then key and value of each
    Null = 9,     // an absent optional or pointer
    Present = 10, // an optional or pointer's value follows
    Object = 11,  // a type's fields follow, up to End
    End = 12,
};

} // namespace QX::Vantel::Utils
