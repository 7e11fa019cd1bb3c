/*
 * Enciphers and deciphers whole buffers through one OpenSSL routine, Run, where a flag chooses the
 * direction and the key's length alone chooses the cipher. Decrypt turns away impossible lengths
 * before Run is reached.
 */
#include "platform/crypto/AesEcb.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace crypto {

namespace {

const EVP_CIPHER* CipherFor(std::size_t keyLength) noexcept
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

std::optional<std::vector<std::uint8_t>> Run(std::span<const std::uint8_t> input, std::string_view key, bool encrypt)
{
    const EVP_CIPHER* cipher = CipherFor(key.size());
    // OpenSSL takes lengths as int; the margin leaves room for the padding added to the output.
    if (cipher == nullptr || input.size() > static_cast<std::size_t>(INT_MAX) - 32) {
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32.
    std::vector<std::uint8_t> output(input.size() + 16);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int last = 0;
    // Encrypting, this writes the padded last block; decrypting, it checks and strips the padding,
    // so damaged data or a wrong key usually fails here, though not with certainty.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

} // namespace

bool AesEcb::IsValidKey(std::string_view key) noexcept
{
    return CipherFor(key.size()) != nullptr;
}

std::optional<std::vector<std::uint8_t>> AesEcb::Encrypt(std::span<const std::uint8_t> plain, std::string_view key)
{
    return Run(plain, key, true);
}

std::optional<std::vector<std::uint8_t>> AesEcb::Decrypt(std::span<const std::uint8_t> cipher, std::string_view key)
{
    // Even an empty plain text enciphers to one full block of padding, so empty input cannot be a
    // result of Encrypt.
    if (cipher.empty() || cipher.size() % 16 != 0) {
        return std::nullopt;
    }
    return Run(cipher, key, false);
}

} // namespace crypto
