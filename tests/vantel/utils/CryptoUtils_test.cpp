/*
 * Checks AES encryption of texts and bytes, and key generation. Known ciphertexts fix the exact
 * output, and round trips show that decryption reverses it. Bad keys or data give an empty
 * optional instead of an exception, while an unsupported size for a generated key throws.
 */
#include "vantel/utils/CryptoUtils.h"

#include "platform/base/Exceptions.h"
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace QX::Vantel::Utils {
namespace {

// Expected ciphertexts from an independent AES-ECB-PKCS7 implementation, keyed by the ASCII key bytes.
TEST(CryptoUtilsTest, EncryptStr_MatchesKnownCiphertextsAndRoundTrips)
{
    struct Case
    {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    // The keys have 16, 24 and 32 bytes, which select AES-128, AES-192 and AES-256. The middle
    // text holds a letter outside ASCII, so its encoding to bytes is covered too.
    const Case cases[] = {
        {"0123456789abcdef", "hello, bingo", "SMdD0jhIrCtrgzqWrKdw6w=="},
        {"0123456789abcdef01234567", "h\u00e9llo", "LBKi13a3AsnRDjlzgTPhPg=="},
        {"0123456789abcdef0123456789abcdef", "hello, bingo", "wPhPKa8YOoqbaI/MZ83UVg=="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(CryptoUtils::EncryptStr(c.plain, c.key), c.cipher);
        EXPECT_EQ(CryptoUtils::DecryptStr(c.cipher, c.key), c.plain);
    }
    const std::string longText(100, 'z');
    const std::optional<std::string> cipher = CryptoUtils::EncryptStr(longText, "0123456789abcdef");
    ASSERT_TRUE(cipher.has_value());
    // Padding fills 100 bytes up to 112, which is seven whole blocks of 16.
    EXPECT_EQ(crypto::Base64::Decode(*cipher)->size() % 16, 0u);
    EXPECT_EQ(CryptoUtils::DecryptStr(*cipher, "0123456789abcdef"), longText);
}

TEST(CryptoUtilsTest, StringForms_AnyFailureGivesNothing)
{
    const std::string key = "0123456789abcdef";
    // This is valid Base64, so decoding succeeds and the failure comes from the length: 15 bytes
    // are not a whole block.
    const std::string fifteenBytes = crypto::Base64::Encode(std::vector<std::uint8_t>(15, 1));
    struct Case
    {
        const char* name;
        std::string value;
        std::string key;
    };
    // The rows fail for different reasons: the key length, the Base64 text, the block length, the
    // empty input and the padding. The key length is counted in bytes, so sixteen characters with
    // one accented letter are rejected.
    const Case decryptCases[] = {
        {"key of 10", "SMdD0jhIrCtrgzqWrKdw6w==", "0123456789"},
        {"key of 16 characters, 17 bytes", "SMdD0jhIrCtrgzqWrKdw6w==", "0123456789abcde\u00e9"},
        {"not Base64", "%%%%", key},
        {"length not a block", fifteenBytes, key},
        {"empty", "", key},
        {"wrong key, bad padding", "SMdD0jhIrCtrgzqWrKdw6w==", "fedcba9876543210"},
    };
    for (const Case& c : decryptCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CryptoUtils::DecryptStr(c.value, c.key), std::nullopt);
    }
    EXPECT_EQ(CryptoUtils::EncryptStr("x", "0123456789"), std::nullopt);
    EXPECT_EQ(CryptoUtils::EncryptStr("x", "0123456789abcde\u00e9"), std::nullopt);
    EXPECT_EQ(CryptoUtils::AesEncrypt(std::vector<std::uint8_t>{1}, ""), std::nullopt);
}

TEST(CryptoUtilsTest, AesBytes_EmptyPlainTextIsOnePaddingBlock)
{
    const std::string key = "0123456789abcdef";
    // PKCS7 always adds between 1 and 16 bytes, so empty input becomes a full block of padding.
    // Decrypting it gives an empty vector, which is different from no result.
    const auto cipher = CryptoUtils::AesEncrypt({}, key);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(cipher->size(), 16u);
    EXPECT_EQ(CryptoUtils::AesDecrypt(*cipher, key), std::vector<std::uint8_t>{});

    // The data contains zeros and ends in small numbers that could be mistaken for padding. Only
    // the 11 bytes added to reach 16 may be removed.
    const std::vector<std::uint8_t> binary{0, 255, 16, 16, 7};
    EXPECT_EQ(CryptoUtils::AesDecrypt(*CryptoUtils::AesEncrypt(binary, key), key), binary);
}

TEST(CryptoUtilsTest, GenerateKey_SizesAndAlphabet)
{
    try {
        // The size 20 lies between two valid ones, so a plain range check would let it through.
        CryptoUtils::GenerateKey(20);
        FAIL() << "no exception";
    } catch (const base::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "The 'size' must be 16 24 or 32.");
    }
    std::set<char> used;
    for (const int size : {16, 24, 32}) {
        SCOPED_TRACE(size);
        const std::string key = CryptoUtils::GenerateKey(size);
        ASSERT_EQ(key.size(), static_cast<std::size_t>(size));
        used.insert(key.begin(), key.end());
        // Each generated key must be accepted by the encryption, which ties the sizes allowed here
        // to those allowed there.
        EXPECT_TRUE(CryptoUtils::EncryptStr("usable", key).has_value());
    }
    // The three keys above have 72 characters in all, too few to show nearly the whole alphabet,
    // so more keys are pooled.
    for (int i = 0; i < 40; ++i) {
        const std::string key = CryptoUtils::GenerateKey(32);
        used.insert(key.begin(), key.end());
    }
    // The alphabet is the 62 letters and digits without o and O, which leaves 60. The digit 0
    // remains allowed.
    for (const char c : used)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) && c != 'o' && c != 'O') << c;
    EXPECT_GT(used.size(), 55u); // 1312 draws reach nearly all 60 characters
    // Two calls in a row must differ; a generator seeded alike on each call would fail here.
    EXPECT_NE(CryptoUtils::GenerateKey(16), CryptoUtils::GenerateKey(16));
}

} // namespace
} // namespace QX::Vantel::Utils
