#pragma once
// The Ed25519 public key that script images are signed for, as the built-in settings store it: the 32 raw
// key bytes in standard Base64.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace script {

class ImagePublicKey
{
public:
    static constexpr std::size_t kSize = 32;

    ImagePublicKey() = default;
    explicit ImagePublicKey(const std::array<std::uint8_t, kSize>& bytes) : m_bytes(bytes), m_set(true) {}

    // The key of a Base64 text of exactly 32 bytes; nothing for any other text.
    static std::optional<ImagePublicKey> FromBase64(std::string_view text);
    std::string ToBase64() const;

    // False for a default key, which verifies nothing.
    bool IsSet() const noexcept { return m_set; }
    const std::array<std::uint8_t, kSize>& bytes() const noexcept { return m_bytes; }

    // Whether signature is this key's Ed25519 signature of message.
    bool Verify(std::span<const std::uint8_t> message, std::span<const std::uint8_t> signature) const;

private:
    std::array<std::uint8_t, kSize> m_bytes{};
    bool m_set = false;
};

} // namespace script
