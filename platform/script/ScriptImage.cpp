/*
 * Turns a list of named script sources into one contiguous byte body and back, and joins that body
 * to a signature. Going out, PackBody writes the header and chunks and Assemble puts the signature
 * in front. Coming in, Open deciphers if a key is given, checks the signature and hands the body
 * to ParseBody, which walks it with a Reader. Both directions hold to the same name rule and size
 * limits, so a body that PackBody returns is one that ParseBody accepts. No state is kept between
 * calls: writing errors throw, while reading errors come back as an empty result with a reason.
 */
#include "platform/script/ScriptImage.h"

#include "platform/base/Exceptions.h"
#include "platform/crypto/AesEcb.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace script {

namespace {

constexpr char kMagic[4] = {'Q', 'X', 'S', 'I'};
// Magic 4, version 2, flags 2 and count 4 bytes. A change to the header's fields must change this
// sum too, since ParseBody relies on it.
constexpr std::size_t kHeaderSize = 12;

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFFu));
    }
}

// Reads forward through a body, refusing to read past its end.
class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> data) : m_data(data) {}

    bool U16(std::uint16_t& out)
    {
        // The position never passes the end, so this subtraction cannot wrap. Adding the wanted
        // length to the position instead could overflow for a huge length.
        if (m_data.size() - m_position < 2) {
            return false;
        }
        out = static_cast<std::uint16_t>(m_data[m_position] | (m_data[m_position + 1] << 8));
        m_position += 2;
        return true;
    }
    bool U32(std::uint32_t& out)
    {
        if (m_data.size() - m_position < 4) {
            return false;
        }
        out = 0;
        // Starts at the highest byte and shifts it up as lower ones join: 10 27 00 00 gives
        // 0x2710, which is 10000.
        for (int i = 3; i >= 0; --i) {
            out = (out << 8) | m_data[m_position + static_cast<std::size_t>(i)];
        }
        m_position += 4;
        return true;
    }
    bool Text(std::size_t length, std::string& out)
    {
        if (m_data.size() - m_position < length) {
            return false;
        }
        out.assign(reinterpret_cast<const char*>(m_data.data() + m_position), length);
        m_position += length;
        return true;
    }
    bool AtEnd() const noexcept { return m_position == m_data.size(); }

private:
    std::span<const std::uint8_t> m_data;
    std::size_t m_position = 0;
};

bool IsNameCharacter(char c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

bool ScriptImage::IsValidChunkName(std::string_view name) noexcept
{
    // Dots at either end are refused here, which leaves the loop only doubled dots to catch: "a.b"
    // passes, "a..b" fails at its second dot.
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.' || name.back() == '.') {
        return false;
    }
    char previous = 0;
    for (char c : name) {
        if (!(IsNameCharacter(c) || (c == '.' && previous != '.'))) {
            return false;
        }
        previous = c;
    }
    return true;
}

std::vector<std::uint8_t> ScriptImage::PackBody(std::span<const ScriptChunk> chunks)
{
    if (chunks.size() > kMaxChunks) {
        throw base::ArgumentException("A script image holds at most 65536 chunks.", "chunks");
    }
    // Views are enough here because the caller's chunks stay in place during the call.
    std::set<std::string_view> names;
    std::vector<std::uint8_t> body(kMagic, kMagic + sizeof(kMagic));
    PutU16(body, kVersion);
    PutU16(body, 0);
    PutU32(body, static_cast<std::uint32_t>(chunks.size()));
    for (const ScriptChunk& chunk : chunks) {
        if (!IsValidChunkName(chunk.name)) {
            throw base::ArgumentException("'" + chunk.name + "' is not a valid chunk name.", "chunks");
        }
        if (!names.insert(chunk.name).second) {
            throw base::ArgumentException("The chunk '" + chunk.name + "' appears twice.", "chunks");
        }
        if (chunk.source.size() > kMaxSourceLength) {
            throw base::ArgumentException("The chunk '" + chunk.name + "' is too long.", "chunks");
        }
        // The limits checked above keep both lengths within 32 bits. One chunk "a" with source
        // "x=1" adds 4 + 1 + 4 + 3 = 12 bytes, making a body of 24.
        PutU32(body, static_cast<std::uint32_t>(chunk.name.size()));
        body.insert(body.end(), chunk.name.begin(), chunk.name.end());
        PutU32(body, static_cast<std::uint32_t>(chunk.source.size()));
        body.insert(body.end(), chunk.source.begin(), chunk.source.end());
    }
    return body;
}

std::vector<std::uint8_t> ScriptImage::Assemble(std::span<const std::uint8_t> signature,
                                                std::span<const std::uint8_t> body)
{
    if (signature.size() != kSignatureSize) {
        throw base::ArgumentException("An image signature has 64 bytes.", "signature");
    }
    std::vector<std::uint8_t> image(kSignatureSize + body.size());
    std::copy(signature.begin(), signature.end(), image.begin());
    std::copy(body.begin(), body.end(), image.begin() + static_cast<std::ptrdiff_t>(kSignatureSize));
    return image;
}

std::optional<std::vector<ScriptChunk>> ScriptImage::Open(std::span<const std::uint8_t> bytes, const ImageTrust& trust,
                                                          std::string& reason)
{
    if (!trust.publicKey.IsSet()) {
        reason = "no public key is configured to verify it";
        return std::nullopt;
    }
    // Declared outside the branch because bytes is later pointed at this buffer, which must live
    // until parsing is done.
    std::optional<std::vector<std::uint8_t>> deciphered;
    if (trust.cipherKey) {
        if (!crypto::AesEcb::IsValidKey(*trust.cipherKey)) {
            reason = "the encryption key is not 16, 24 or 32 bytes long";
            return std::nullopt;
        }
        deciphered = crypto::AesEcb::Decrypt(bytes, *trust.cipherKey);
        if (!deciphered) {
            reason = "it could not be deciphered with the configured key";
            return std::nullopt;
        }
        bytes = *deciphered;
    }
    // At least 64 + 12 = 76 bytes. Taking the first 64 and the rest as spans is only defined once
    // this holds.
    if (bytes.size() < kSignatureSize + kHeaderSize) {
        reason = "it is too short to be a signed image";
        return std::nullopt;
    }
    const std::span<const std::uint8_t> signature = bytes.first(kSignatureSize);
    const std::span<const std::uint8_t> body = bytes.subspan(kSignatureSize);
    if (!trust.publicKey.Verify(body, signature)) {
        reason = "its signature does not match the trusted public key";
        return std::nullopt;
    }
    return ParseBody(body, reason);
}

std::optional<std::vector<ScriptChunk>> ScriptImage::ParseBody(std::span<const std::uint8_t> body, std::string& reason)
{
    if (body.size() < kHeaderSize || std::memcmp(body.data(), kMagic, sizeof(kMagic)) != 0) {
        reason = "it is not a script image";
        return std::nullopt;
    }
    Reader reader(body.subspan(sizeof(kMagic)));
    std::uint16_t version = 0;
    std::uint16_t flags = 0;
    std::uint32_t count = 0;
    // The results can be ignored: the size check above leaves at least the 8 bytes these three
    // reads take.
    reader.U16(version);
    reader.U16(flags);
    reader.U32(count);
    if (version != kVersion || flags != 0) {
        reason = "its format version is not supported";
        return std::nullopt;
    }
    if (count > kMaxChunks) {
        reason = "it claims too many chunks";
        return std::nullopt;
    }
    std::vector<ScriptChunk> chunks;
    // Holds copies, unlike the set in PackBody, because each chunk is moved away at the end of its
    // round.
    std::set<std::string> names;
    for (std::uint32_t i = 0; i < count; ++i) {
        ScriptChunk chunk;
        std::uint32_t nameLength = 0;
        std::uint32_t sourceLength = 0;
        // The order matters: each length is read, then held to its limit, and only then used to
        // copy text. An overlong length gives the same reason as a truncated body.
        if (!reader.U32(nameLength) || nameLength > kMaxNameLength || !reader.Text(nameLength, chunk.name) ||
            !reader.U32(sourceLength) || sourceLength > kMaxSourceLength || !reader.Text(sourceLength, chunk.source)) {
            reason = "a chunk runs past the end of the image";
            return std::nullopt;
        }
        if (!IsValidChunkName(chunk.name) || !names.insert(chunk.name).second) {
            reason = "a chunk name is invalid or repeated";
            return std::nullopt;
        }
        chunks.push_back(std::move(chunk));
    }
    if (!reader.AtEnd()) {
        reason = "it has bytes after its last chunk";
        return std::nullopt;
    }
    // A count of zero with nothing after the header arrives here too and gives an empty list,
    // which is a success and differs from nullopt.
    return chunks;
}

} // namespace script
