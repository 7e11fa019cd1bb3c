#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace crypto {

// Base64 with the standard alphabet and "=" padding, without line breaks.
class Base64
{
public:
    Base64() = delete;

    static std::string Encode(std::span<const std::uint8_t> bytes);
    // The bytes of text, white space ignored; nothing unless the rest is whole groups of four characters
    // of the alphabet, with at most two "=" at the very end.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

} // namespace crypto
