#pragma once
// Ed25519 signatures: checking a signature against a 32-byte public key.

#include <array>
#include <cstdint>
#include <span>

namespace crypto {

class Ed25519
{
public:
    Ed25519() = delete;

    static constexpr std::size_t kPublicKeySize = 32;
    static constexpr std::size_t kSignatureSize = 64;

    // Whether signature is the signature of message by the key's owner; false for a signature of another
    // size.
    static bool Verify(const std::array<std::uint8_t, kPublicKeySize>& publicKey, std::span<const std::uint8_t> message,
                       std::span<const std::uint8_t> signature);
};

} // namespace crypto
