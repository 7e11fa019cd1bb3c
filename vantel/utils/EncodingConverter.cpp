/*
 * Converts bytes to UTF-8 text and back for four encodings, and recognises byte-order marks. Both
 * directions go through the helpers of base::Text, so ill-formed input is replaced rather than
 * reported. DecodeWithPreamble ties the parts together: FromPreamble compares the bytes with each
 * mark that Preamble supplies, and Decode then gets what follows the mark.
 */
#include "vantel/utils/EncodingConverter.h"

#include "platform/base/Utf16.h"

#include <algorithm>
#include <array>

namespace QX::Vantel::Utils {

namespace {

constexpr std::array<std::uint8_t, 3> kUtf8Preamble{0xEF, 0xBB, 0xBF};
constexpr std::array<std::uint8_t, 2> kUtf16LittleEndianPreamble{0xFF, 0xFE};
constexpr std::array<std::uint8_t, 2> kUtf16BigEndianPreamble{0xFE, 0xFF};

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix)
{
    // The size test must come first, because std::equal reads as many bytes as prefix has.
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

std::string DecodeUtf16(std::span<const std::uint8_t> bytes, bool bigEndian)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // Stops before a dangling last byte, which has no partner and is handled after the loop.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<char16_t>(bytes[i]);
        const auto second = static_cast<char16_t>(bytes[i + 1]);
        // The bytes AC 20 give 0x20 << 8 | 0xAC = U+20AC in little-endian order; big-endian order
        // expects 20 AC for the same unit.
        units.push_back(bigEndian ? static_cast<char16_t>(first << 8 | second)
                                  : static_cast<char16_t>(second << 8 | first));
    }
    std::string text = base::Text::ToUtf8(units);
    if (bytes.size() % 2 != 0)
        base::Text::AppendUtf8(text, base::Text::kReplacementChar);
    return text;
}

} // namespace

std::string EncodingConverter::Decode(std::span<const std::uint8_t> bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16LittleEndian:
        return DecodeUtf16(bytes, false);
    case TextEncoding::Utf16BigEndian:
        return DecodeUtf16(bytes, true);
    case TextEncoding::Latin1: {
        std::string text;
        // A Latin-1 byte equals its code point, so E9 is U+00E9 and takes two bytes, C3 A9, in the
        // result.
        for (const std::uint8_t byte : bytes)
            base::Text::AppendUtf8(text, byte);
        return text;
    }
    case TextEncoding::Utf8:
        break;
    }
    return base::Text::ToValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> EncodingConverter::Encode(std::string_view text, TextEncoding encoding)
{
    std::vector<std::uint8_t> bytes;
    switch (encoding) {
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian: {
        const bool bigEndian = encoding == TextEncoding::Utf16BigEndian;
        // Characters above U+FFFF arrive as two units, high surrogate first. Only the bytes inside
        // a unit are swapped: U+1F600 is D83D DE00 and is written little-endian as 3D D8 00 DE.
        for (const char16_t unit : base::Text::ToUtf16(text)) {
            const auto high = static_cast<std::uint8_t>(unit >> 8);
            const auto low = static_cast<std::uint8_t>(unit & 0xFF);
            bytes.push_back(bigEndian ? high : low);
            bytes.push_back(bigEndian ? low : high);
        }
        return bytes;
    }
    case TextEncoding::Latin1: {
        std::size_t offset = 0;
        while (offset < text.size()) {
            // NextCodePoint moves offset forward, which is what ends this loop. Each code point
            // gives one byte, so U+20AC becomes a single "?".
            const char32_t c = base::Text::NextCodePoint(text, offset);
            bytes.push_back(c <= 0xFF ? static_cast<std::uint8_t>(c) : static_cast<std::uint8_t>('?'));
        }
        return bytes;
    }
    case TextEncoding::Utf8:
        break;
    }
    const std::string valid = base::Text::ToValidUtf8(text);
    bytes.assign(valid.begin(), valid.end());
    return bytes;
}

// The returned span views constants with static lifetime, so it stays valid after the call.
std::span<const std::uint8_t> EncodingConverter::Preamble(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return kUtf8Preamble;
    case TextEncoding::Utf16LittleEndian:
        return kUtf16LittleEndianPreamble;
    case TextEncoding::Utf16BigEndian:
        return kUtf16BigEndianPreamble;
    case TextEncoding::Latin1:
        break;
    }
    return {};
}

std::optional<TextEncoding> EncodingConverter::FromPreamble(std::span<const std::uint8_t> bytes, std::size_t& length)
{
    // Latin1 is left out on purpose: its empty mark would match any bytes in StartsWith.
    for (const TextEncoding encoding :
         {TextEncoding::Utf8, TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian}) {
        const std::span<const std::uint8_t> preamble = Preamble(encoding);
        if (StartsWith(bytes, preamble)) {
            length = preamble.size();
            return encoding;
        }
    }
    length = 0;
    return std::nullopt;
}

std::string EncodingConverter::DecodeWithPreamble(std::span<const std::uint8_t> bytes, TextEncoding fallback)
{
    std::size_t length = 0;
    // A mark wins over fallback and is cut off before decoding, so it doesn't end up in the text
    // as U+FEFF.
    if (const std::optional<TextEncoding> announced = FromPreamble(bytes, length))
        return Decode(bytes.subspan(length), *announced);
    return Decode(bytes, fallback);
}

} // namespace QX::Vantel::Utils
