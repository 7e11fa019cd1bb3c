#include "vantel/utils/CryptoUtils.h"

#include "platform/base/Exceptions.h"
#include "vantel/utils/Base64.h"
#include "vantel/utils/EncodingConverter.h"
#include "vantel/utils/SecureRandom.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace QX::Vantel::Utils {

namespace {

// The ASCII letters and digits except "o" and "O", which are easily taken for "0".
constexpr std::string_view kKeyAlphabet = "0123456789abcdefghijklmnpqrstuvwxyzABCDEFGHIJKLMNPQRSTUVWXYZ";
static_assert(kKeyAlphabet.size() == 60);

const EVP_CIPHER* CipherFor(std::size_t keyLength)
{
    switch (keyLength) {
    case 16:
        return EVP_aes_128_ecb();
    case 24:
        return EVP_aes_192_ecb();
    case 32:
        return EVP_aes_256_ecb();
    default:
        return nullptr;
    }
}

struct ContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const noexcept { EVP_CIPHER_CTX_free(context); }
};

std::optional<std::vector<std::uint8_t>> Run(std::span<const std::uint8_t> input, std::string_view key, bool encrypt)
{
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (cipher == nullptr || input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - 32))
        return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context)
        return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 1) != 1)
        return std::nullopt;
    std::vector<std::uint8_t> output(input.size() + 16);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return std::nullopt;
    int finished = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finished) != 1)
        return std::nullopt;
    output.resize(static_cast<std::size_t>(written + finished));
    return output;
}

} // namespace

std::string CryptoUtils::GenerateKey(std::int32_t size)
{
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
        return Base64::Encode(*cipher);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::string> CryptoUtils::DecryptStr(std::string_view value, std::string_view key)
{
    try {
        const std::optional<std::vector<std::uint8_t>> cipher = Base64::Decode(value);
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
        return Run(toEncryptArray, key, true);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::vector<std::uint8_t>> CryptoUtils::AesDecrypt(std::span<const std::uint8_t> toDecryptArray,
                                                                 std::string_view key)
{
    try {
        return Run(toDecryptArray, key, false);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace QX::Vantel::Utils
