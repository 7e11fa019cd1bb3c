/*
 * Computes SHA-256 digests piecewise over an OpenSSL context: construct, Update as often as
 * needed, then Finish once for the hexadecimal text. The static helpers run that same sequence
 * over a buffer, a text or a file, so equal bytes give equal digests by each route.
 */
#include "platform/crypto/Sha256.h"

#include "platform/base/Exceptions.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>

namespace crypto {

// Defined here so that the header needs no OpenSSL types; for the same reason the destructor must
// stay in this file, where the type is complete.
struct Sha256::State
{
    EVP_MD_CTX* context = nullptr;
};

Sha256::Sha256() : m_state(std::make_unique<State>())
{
    m_state->context = EVP_MD_CTX_new();
    if (m_state->context == nullptr || EVP_DigestInit_ex(m_state->context, EVP_sha256(), nullptr) != 1) {
        throw base::InvalidOperationException("SHA-256 is not available.");
    }
}

Sha256::~Sha256()
{
    EVP_MD_CTX_free(m_state->context);
}

void Sha256::Update(std::span<const uint8_t> bytes)
{
    // An empty span may carry a null pointer, and skipping it leaves the digest unchanged.
    if (!bytes.empty()) {
        EVP_DigestUpdate(m_state->context, bytes.data(), bytes.size());
    }
}

void Sha256::Update(std::string_view text)
{
    Update(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Sha256::Finish()
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_state->context, digest.data(), &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of each byte comes first: 0xa3 gives "a", then "3".
        text.push_back(kHex[digest[i] >> 4]);
        text.push_back(kHex[digest[i] & 0x0f]);
    }
    return text;
}

std::string Sha256::Of(std::span<const uint8_t> bytes)
{
    Sha256 hash;
    hash.Update(bytes);
    return hash.Finish();
}

std::string Sha256::Of(std::string_view text)
{
    Sha256 hash;
    hash.Update(text);
    return hash.Finish();
}

std::string Sha256::OfFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw base::IOException("The file '" + file.string() + "' cannot be read.");
    }
    Sha256 hash;
    std::array<char, 64 * 1024> buffer{};
    // The last, short read sets the end-of-file state but still delivers bytes, so gcount decides
    // how many are hashed. A file of 100000 bytes is fed as 65536 and then 34464.
    while (in) {
        in.read(buffer.data(), buffer.size());
        const auto got = static_cast<std::size_t>(in.gcount());
        hash.Update(std::string_view(buffer.data(), got));
    }
    // Reaching the end also stops the loop; only bad() tells a real read error from it.
    if (in.bad()) {
        throw base::IOException("The file '" + file.string() + "' cannot be read.");
    }
    return hash.Finish();
}

bool Sha256::IsDigest(std::string_view text) noexcept
{
    if (text.size() != 64) {
        return false;
    }
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        // Upper case is refused, in line with what Finish writes, so accepted digests can be
        // compared as plain strings.
        const bool letter = c >= 'a' && c <= 'f';
        if (!digit && !letter) {
            return false;
        }
    }
    return true;
}

} // namespace crypto
