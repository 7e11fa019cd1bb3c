/*
 * Verifies a signature in one OpenSSL call over the whole message. A failure to set up the key or
 * context gives false, just as a wrong signature does.
 */
#include "platform/crypto/Ed25519.h"

#include <openssl/evp.h>

#include <memory>

namespace crypto {

bool Ed25519::Verify(const std::array<std::uint8_t, kPublicKeySize>& publicKey, std::span<const std::uint8_t> message,
                     std::span<const std::uint8_t> signature)
{
    if (signature.size() != kSignatureSize) {
        return false;
    }
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()), &EVP_PKEY_free);
    if (!key) {
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named because Ed25519 does its own hashing; OpenSSL refuses one here.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return false;
    }
    // Errors can come back as negative numbers, so only exactly 1 counts as valid.
    return EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

} // namespace crypto
