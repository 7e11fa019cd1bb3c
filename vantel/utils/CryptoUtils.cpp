/*
 * Generates random key texts and applies AES to texts and bytes. EncryptStr turns text into UTF-8
 * bytes, passes them to AesEncrypt and writes the result as Base64; DecryptStr takes the reverse
 * path through AesDecrypt. Failure travels up as an empty optional, and the catch-all in each of
 * these four functions turns exceptions into the same result.
 */
#include "vantel/utils/CryptoUtils.h"

#include "platform/base/Exceptions.h"
#include "platform/crypto/AesEcb.h"
#include "platform/crypto/Base64.h"
#include "vantel/utils/EncodingConverter.h"
#include "vantel/utils/SecureRandom.h"


namespace QX::Vantel::Utils {

namespace {

// The ASCII letters and digits except "o" and "O", which are easily taken for "0".
constexpr std::string_view kKeyAlphabet = "0123456789abcdefghijklmnpqrstuvwxyzABCDEFGHIJKLMNPQRSTUVWXYZ";
// Ten digits and 25 letters of each case. An edit that drops or repeats a character by mistake
// stops the build.
static_assert(kKeyAlphabet.size() == 60);

} // namespace

std::string CryptoUtils::GenerateKey(std::int32_t size)
{
    // Each character of the alphabet is one UTF-8 byte, so size is also the key's length in bytes.
    // Checking first also keeps a negative size from becoming a huge reserve.
    if (size != 16 && size != 24 && size != 32)
        throw base::ArgumentException("The 'size' must be 16 24 or 32.");
    std::string key;
    key.reserve(static_cast<std::size_t>(size));
    for (std::int32_t i = 0; i < size; ++i)
        key += kKeyAlphabet[SecureRandom::Below(static_cast<std::uint32_t>(kKeyAlphabet.size()))];
    return key;
}

std::optional<std::string> CryptoUtils::EncryptStr(std::string_view value, std::string_view key)
{
    try {
        const std::vector<std::uint8_t> plain = EncodingConverter::Encode(value, TextEncoding::Utf8);
        const std::optional<std::vector<std::uint8_t>> cipher = AesEncrypt(plain, key);
        if (!cipher)
            return std::nullopt;
        // A value of 5 bytes is padded to one 16-byte block, which makes 24 Base64 characters.
        return crypto::Base64::Encode(*cipher);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::string> CryptoUtils::DecryptStr(std::string_view value, std::string_view key)
{
    try {
        const std::optional<std::vector<std::uint8_t>> cipher = crypto::Base64::Decode(value);
        if (!cipher)
            return std::nullopt;
        const std::optional<std::vector<std::uint8_t>> plain = AesDecrypt(*cipher, key);
        if (!plain)
            return std::nullopt;
        return EncodingConverter::Decode(*plain, TextEncoding::Utf8);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::vector<std::uint8_t>> CryptoUtils::AesEncrypt(std::span<const std::uint8_t> toEncryptArray,
                                                                 std::string_view key)
{
    try {
        return crypto::AesEcb::Encrypt(toEncryptArray, key);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::vector<std::uint8_t>> CryptoUtils::AesDecrypt(std::span<const std::uint8_t> toDecryptArray,
                                                                 std::string_view key)
{
    try {
        return crypto::AesEcb::Decrypt(toDecryptArray, key);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace QX::Vantel::Utils
