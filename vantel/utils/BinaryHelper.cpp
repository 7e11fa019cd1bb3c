/*
 * Packs bytes into a GZip stream and unpacks them again through zlib, one chunk at a time,
 * appending to a growing vector because the final size is not known beforehand. Each call sets up
 * and ends its own z_stream and keeps nothing for the next, so calls do not depend on each other.
 * Failures come out as IOException.
 */
#include "vantel/utils/BinaryHelper.h"

#include "platform/base/Exceptions.h"

#include <zlib.h>

#include <limits>

namespace QX::Vantel::Utils {

namespace {

// Window bits 15 plus 16 ask zlib for the GZip wrapper instead of the zlib one.
constexpr int kGzipWindowBits = 15 + 16;
constexpr std::size_t kChunk = 64 * 1024;

[[noreturn]] void ThrowDamaged()
{
    throw base::IOException("Found invalid data while decoding.");
}

// zlib counts its input in a uInt, so a longer span would be cut short by the casts to avail_in;
// it is refused before any zlib state exists.
void CheckSize(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > std::numeric_limits<uInt>::max())
        throw base::IOException("The data is too large to be handled in one piece.");
}

} // namespace

std::vector<std::uint8_t> BinaryHelper::Compress(std::span<const std::uint8_t> bytes)
{
    CheckSize(bytes);
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw base::IOException("The compressor could not be started.");
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::vector<std::uint8_t> output;
    int result = Z_OK;
    // With the whole input given and Z_FINISH set, a result short of Z_STREAM_END means the chunk
    // filled up and another round is needed. 150 KiB of compressed output takes three rounds: 64,
    // 64 and 22 KiB.
    while (result != Z_STREAM_END) {
        std::uint8_t chunk[kChunk];
        stream.next_out = chunk;
        stream.avail_out = kChunk;
        result = deflate(&stream, Z_FINISH);
        if (result == Z_STREAM_ERROR) {
            deflateEnd(&stream);
            throw base::IOException("The compressor failed.");
        }
        output.insert(output.end(), chunk, chunk + (kChunk - stream.avail_out));
    }
    deflateEnd(&stream);
    return output;
}

std::vector<std::uint8_t> BinaryHelper::Decompress(std::span<const std::uint8_t> bytes)
{
    CheckSize(bytes);
    std::vector<std::uint8_t> output;
    // Empty input gives empty output rather than an error, although Compress never produces an
    // empty stream.
    if (bytes.empty())
        return output;
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        throw base::IOException("The decompressor could not be started.");
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    bool ended = false;
    for (;;) {
        std::uint8_t chunk[kChunk];
        stream.next_out = chunk;
        stream.avail_out = kChunk;
        const int result = inflate(&stream, Z_NO_FLUSH);
        output.insert(output.end(), chunk, chunk + (kChunk - stream.avail_out));
        if (result == Z_STREAM_END) {
            // A member's end counts as success only when no input is left; bytes after it must
            // form another member, so stray trailing bytes fail.
            ended = stream.avail_in == 0;
            if (ended)
                break;
            inflateReset(&stream); // another member follows
        } else if (result == Z_BUF_ERROR) {
            break; // the input ran out inside a member
        } else if (result != Z_OK) {
            break;
        }
    }
    // The state is released before the throw, and whatever was unpacked so far is dropped.
    inflateEnd(&stream);
    if (!ended)
        ThrowDamaged();
    return output;
}

} // namespace QX::Vantel::Utils
