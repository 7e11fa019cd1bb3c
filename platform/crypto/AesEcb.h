#pragma once
// AES in ECB mode with PKCS#7 padding, kept for the formats that need it (the enciphered script image and
// the stored texts of the framework's helpers); nothing new should choose ECB. The key is the given bytes
// of the key text, unchanged: 16, 24 or 32 bytes select AES-128, -192 or -256, any other length fails. There
// is no header, initialisation vector or checksum. Nothing here logs or keeps a key, and every failure
// gives nothing rather than an error that could carry secret material.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace crypto {

class AesEcb
{
public:
    AesEcb() = delete;

    // Whether key has a usable length.
    static bool IsValidKey(std::string_view key) noexcept;
    // Nothing when the key has a wrong length.
    static std::optional<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> plain, std::string_view key);
    // Nothing when the key has a wrong length, the data is not a whole number of blocks, or the padding
    // is not valid.
    static std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> cipher, std::string_view key);
};

} // namespace crypto
