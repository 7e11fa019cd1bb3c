/*
 * Converts a signing key between its Base64 text and raw bytes, refusing malformed text, and
 * checks signatures against it.
 */
#include "platform/script/ImagePublicKey.h"

#include "platform/crypto/Base64.h"
#include "platform/crypto/Ed25519.h"

#include <algorithm>

namespace script {

std::optional<ImagePublicKey> ImagePublicKey::FromBase64(std::string_view text)
{
    // 32 bytes take 44 Base64 characters, the last one padding.
    if (text.size() != 44) {
        return std::nullopt;
    }
    // The length alone does not settle the size: 44 characters decode to 33 bytes unpadded and 31
    // with two padding characters, and 33 would overrun the array below.
    const std::optional<std::vector<std::uint8_t>> decoded = crypto::Base64::Decode(text);
    if (!decoded || decoded->size() != kSize) {
        return std::nullopt;
    }
    std::array<std::uint8_t, kSize> bytes{};
    std::copy(decoded->begin(), decoded->end(), bytes.begin());
    return ImagePublicKey(bytes);
}

std::string ImagePublicKey::ToBase64() const
{
    return crypto::Base64::Encode(m_bytes);
}

bool ImagePublicKey::Verify(std::span<const std::uint8_t> message, std::span<const std::uint8_t> signature) const
{
    // Testing m_set first keeps a default key's bytes from ever reaching Ed25519.
    return m_set && crypto::Ed25519::Verify(m_bytes, message, signature);
}

} // namespace script
