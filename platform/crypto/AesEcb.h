#pragma once
// The cipher of enciphered script images: AES in ECB mode with PKCS#7 padding over the whole image, the key
// being the UTF-8 bytes of the encryption settings' key text (16, 24 or 32 bytes: AES-128, -192 or -256).
// There is no header, initialisation vector or checksum; the image's signature is what tells a wrong key.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace script {

class ImageCipher
{
public:
    ImageCipher() = delete;

    // Whether key has a usable length.
    static bool IsValidKey(std::string_view key) noexcept;
    // Nothing when the key has a wrong length.
    static std::optional<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> plain, std::string_view key);
    // Nothing when the key has a wrong length, the data is not a whole number of blocks, or the padding
    // is not valid.
    static std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> cipher, std::string_view key);
};

} // namespace script
