/*
 * Checks Base64 in both directions against fixed pairs, malformed text and a run over every byte
 * value.
 */
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace crypto {
namespace {

TEST(Base64Test, EncodeAndDecode_StandardAlphabetAndPadding)
{
    struct Case
    {
        const char* plain;
        const char* text;
    };
    // One leftover byte gives two characters and "==", two give three and "=", and a full group of
    // three needs no padding.
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        const std::string plain = c.plain;
        const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(Base64::Encode(bytes), c.text);
        EXPECT_EQ(Base64::Decode(c.text), bytes);
    }
    // Spaces and line breaks are skipped, wherever they stand.
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy "), (std::vector<std::uint8_t>{'f', 'o', 'o', 'b', 'a', 'r'}));
    // In turn: an incomplete group, data after padding, a lone character holding only 6 bits, a
    // foreign character, and padding in front.
    for (const char* bad : {"Zm9", "Zg=a", "Z===", "Zm9v!A==", "=Zm9"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Base64::Decode(bad), std::nullopt);
    }
}

TEST(Base64Test, AllByteValues_RoundTrip)
{
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(255 - i));
    }
    const std::string text = Base64::Encode(bytes);
    // 256 bytes make 85 full groups and one partial, so 86 * 4 = 344 characters.
    EXPECT_EQ(text.size(), 344u);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(Base64::Decode(text), bytes);
}

} // namespace
} // namespace crypto
