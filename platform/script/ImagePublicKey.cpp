#include "platform/script/ImagePublicKey.h"

#include <algorithm>
#include <memory>
#include <openssl/evp.h>

namespace script {

std::optional<ImagePublicKey> ImagePublicKey::FromBase64(std::string_view text)
{
    // 32 bytes take 44 Base64 characters, the last one padding.
    if (text.size() != 44) {
        return std::nullopt;
    }
    unsigned char decoded[48];
    const int length =
        EVP_DecodeBlock(decoded, reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts the padding as zero bytes.
    if (length != 33 || text[43] != '=' || text[42] == '=') {
        return std::nullopt;
    }
    std::array<std::uint8_t, kSize> bytes{};
    std::copy(decoded, decoded + kSize, bytes.begin());
    return ImagePublicKey(bytes);
}

std::string ImagePublicKey::ToBase64() const
{
    unsigned char encoded[48];
    const int length = EVP_EncodeBlock(encoded, m_bytes.data(), static_cast<int>(kSize));
    return std::string(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
}

bool ImagePublicKey::Verify(std::span<const std::uint8_t> message, std::span<const std::uint8_t> signature) const
{
    if (!m_set || signature.size() != 64) {
        return false;
    }
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, m_bytes.data(), kSize), &EVP_PKEY_free);
    if (!key) {
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return false;
    }
    return EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

} // namespace script
