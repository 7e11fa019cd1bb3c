/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Encode sizes its buffer
 * for the terminator OpenSSL adds and trims it; Decode strips white space, checks the form
 * strictly, and only then decodes and cuts off the bytes that stand for padding.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <climits>

namespace crypto {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool InAlphabet(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes)
{
    // The limit keeps the encoded length, four characters for three bytes, within an int.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX) / 4 * 3) {
        return {};
    }
    // Rounds up to whole groups and adds one for the terminating NUL: 5 bytes need 2 * 4 + 1 = 9,
    // of which 8 are kept.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text)
{
    // OpenSSL's decoder takes neither inner white space nor padding before the end: check the text first.
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (!IsSpace(c)) {
            compact += c;
        }
    }
    if (compact.size() % 4 != 0 || compact.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    // Counting stops at two, so a third "=" is left to the alphabet check below and refused. For
    // "TQ==" the count is 2: the decoder gives 3 bytes and 1 remains.
    std::size_t padding = 0;
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') {
        ++padding;
    }
    for (std::size_t i = 0; i + padding < compact.size(); ++i) {
        if (!InAlphabet(compact[i])) {
            return std::nullopt;
        }
    }
    if (compact.empty()) {
        return std::vector<std::uint8_t>();
    }
    std::vector<std::uint8_t> bytes(compact.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                       static_cast<int>(compact.size()));
    if (length < 0) {
        return std::nullopt;
    }
    // The decoder counts the padding as zero bytes.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

} // namespace crypto
