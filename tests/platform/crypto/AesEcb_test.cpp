/*
 * Checks AES in ECB mode with PKCS#7 padding, where a refusal is an empty optional. One test
 * covers key and input lengths by round trip; the other pins the output to a known block, since a
 * round trip alone would also pass if both directions shared a mistake.
 */
#include "platform/crypto/AesEcb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace crypto {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(AesEcbTest, KeyLengths_RoundTripOrRefuse)
{
    // Six bytes need ten of padding, so each accepted key length gives one 16-byte block.
    const Bytes plain = {'s', 'c', 'r', 'i', 'p', 't'};
    for (const std::string& key : {std::string(16, 'k'), std::string(24, 'k'), std::string(32, 'k')}) {
        SCOPED_TRACE(key.size());
        const std::optional<Bytes> cipher = AesEcb::Encrypt(plain, key);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size(), 16u) << "PKCS#7 pads to a whole block";
        EXPECT_EQ(AesEcb::Decrypt(*cipher, key), plain);
    }
    // Lengths 0, 15 and 33 fall outside the accepted 16, 24 and 32.
    for (const std::string& key : {std::string(), std::string(15, 'k'), std::string(33, 'k')}) {
        SCOPED_TRACE(key.size());
        EXPECT_FALSE(AesEcb::Encrypt(plain, key));
        EXPECT_FALSE(AesEcb::Decrypt(Bytes(16, 0), key));
    }
    EXPECT_FALSE(AesEcb::Decrypt(Bytes(15, 0), std::string(16, 'k'))) << "not a whole block";
}

TEST(AesEcbTest, KnownVector_Aes128)
{
    // FIPS-197's AES-128 example block, followed by the whole block of padding PKCS#7 adds.
    const std::string key = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                             0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};
    const Bytes plain = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                         0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    const std::optional<Bytes> cipher = AesEcb::Encrypt(plain, key);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);
    EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 16),
              (Bytes{0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30, 0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a}));
    // One flipped bit scrambles the whole second block when decrypted, and that block held nothing
    // but padding. The first block still decrypts correctly, yet no partial result is returned.
    Bytes tampered = *cipher;
    tampered.back() ^= 0x01;
    EXPECT_FALSE(AesEcb::Decrypt(tampered, key)) << "the padding no longer checks";
}

} // namespace
} // namespace crypto
