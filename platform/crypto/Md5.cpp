/*
 * Computes an MD5 digest in one OpenSSL call, throwing when the library refuses or returns another
 * length, so a zeroed digest is never passed off as a result.
 */
#include "platform/crypto/Md5.h"

#include "platform/base/Exceptions.h"

#include <openssl/evp.h>

namespace crypto {

std::array<std::uint8_t, Md5::kSize> Md5::Of(std::span<const std::uint8_t> data)
{
    std::array<std::uint8_t, kSize> digest{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 || length != kSize) {
        throw base::InvalidOperationException("The MD5 digest could not be computed.");
    }
    return digest;
}

} // namespace crypto
