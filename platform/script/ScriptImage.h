#pragma once
// The script image: the Lua sources of the game-script layer in one signed bundle (docs/script-image.md).
//   image := signature[64] body
//   body  := "QXSI" version:u16 flags:u16 count:u32 chunk*count
//   chunk := nameLength:u32 name sourceLength:u32 source
// Integers are little-endian. The signature is Ed25519 over the whole body, so it is checked before any
// byte of the body is read. An enciphered image is this, enciphered whole (crypto::AesEcb).

#include "platform/script/ImageTrust.h"
#include "platform/script/ScriptChunk.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace script {

class ScriptImage
{
public:
    static constexpr std::size_t kSignatureSize = 64;
    static constexpr std::uint16_t kVersion = 1;
    static constexpr std::size_t kMaxChunks = 65536;
    static constexpr std::size_t kMaxNameLength = 255;
    static constexpr std::size_t kMaxSourceLength = 64u * 1024u * 1024u;

    ScriptImage() = delete;

    // Whether name can name a chunk: letters, digits, '_' and inner single dots, at most kMaxNameLength.
    static bool IsValidChunkName(std::string_view name) noexcept;
    // The body holding chunks in order. Throws base::ArgumentException for a bad or repeated name or a source
    // that is too long.
    static std::vector<std::uint8_t> PackBody(std::span<const ScriptChunk> chunks);
    // The image: signature followed by body.
    static std::vector<std::uint8_t> Assemble(std::span<const std::uint8_t> signature,
                                              std::span<const std::uint8_t> body);

    // Deciphers bytes when trust has a cipher key, checks the signature, and only then reads the chunks.
    // Nothing, with the reason in reason, when any step fails.
    static std::optional<std::vector<ScriptChunk>> Open(std::span<const std::uint8_t> bytes, const ImageTrust& trust,
                                                        std::string& reason);
    // Reads the chunks of a body whose signature has been checked; nothing, with the reason, when the body
    // is malformed.
    static std::optional<std::vector<ScriptChunk>> ParseBody(std::span<const std::uint8_t> body, std::string& reason);
};

} // namespace script
