#pragma once
// Conversions between UTF-8 text and the bytes of each TextEncoding. Decoding never fails: an ill-formed
// sequence, an unpaired surrogate or a dangling odd byte reads as U+FFFD.

#include "vantel/utils/TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QX::Vantel::Utils {

class EncodingConverter
{
public:
    EncodingConverter() = delete;

    // The text of bytes in encoding, byte-order mark included as a character if present.
    static std::string Decode(std::span<const std::uint8_t> bytes, TextEncoding encoding);
    // The bytes of text in encoding, without a byte-order mark; Latin1 writes "?" for what it cannot hold.
    static std::vector<std::uint8_t> Encode(std::string_view text, TextEncoding encoding);
    // The byte-order mark written before text in encoding; empty for Latin1.
    static std::span<const std::uint8_t> Preamble(TextEncoding encoding);
    // The encoding announced by a byte-order mark at the start of bytes (EF BB BF, FF FE, FE FF), with
    // the mark's length; nothing when there is none.
    static std::optional<TextEncoding> FromPreamble(std::span<const std::uint8_t> bytes, std::size_t& length);
    // The text after a byte-order mark in the encoding it announces, or all bytes in fallback.
    static std::string DecodeWithPreamble(std::span<const std::uint8_t> bytes, TextEncoding fallback);
};

} // namespace QX::Vantel::Utils
