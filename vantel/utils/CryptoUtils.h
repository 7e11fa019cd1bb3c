#pragma once
// AES in ECB mode with PKCS#7 padding, kept for the formats that need it (the hot-update image and
// stored texts); nothing new should choose ECB. The key is the UTF-8 bytes of the key text, unchanged:
// 16, 24 or 32 bytes select AES-128, -192 or -256, any other length fails. Nothing here logs or keeps a
// key, and every failure gives nothing rather than an error that could carry secret material.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace script {
class ScriptDomain;
} // namespace script

namespace QX::Vantel::Utils {

class CryptoUtils
{
public:
    CryptoUtils() = delete;

    // A new key text of size characters, each drawn by the secure generator from the letters and digits
    // without "o" and "O". Throws ArgumentException "The 'size' must be 16 24 or 32." for other sizes.
    static std::string GenerateKey(std::int32_t size);

    // The Base64 text of the ciphertext of value's UTF-8 bytes; nothing on any failure.
    static std::optional<std::string> EncryptStr(std::string_view value, std::string_view key);
    // The plain text (UTF-8, ill-formed bytes as U+FFFD) of Base64 ciphertext; nothing on any failure:
    // a wrong key length, text that is not Base64, a length that is not a multiple of 16, bad padding.
    static std::optional<std::string> DecryptStr(std::string_view value, std::string_view key);

    // Ciphertext bytes, or nothing on any failure.
    static std::optional<std::vector<std::uint8_t>> AesEncrypt(std::span<const std::uint8_t> toEncryptArray,
                                                               std::string_view key);
    // Plain bytes, or nothing on any failure.
    static std::optional<std::vector<std::uint8_t>> AesDecrypt(std::span<const std::uint8_t> toDecryptArray,
                                                               std::string_view key);

    // Binds EncryptStr and DecryptStr for the game-script layer, as QX.Vantel.Utils.CryptoUtils; a value or
    // key that is not a text (nil included) gives nil, as any other failure does.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace QX::Vantel::Utils
