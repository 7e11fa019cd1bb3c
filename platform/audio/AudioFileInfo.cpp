/*
 * Works out a sound's channels, rate and length from its container headers, without decoding
 * samples. Read picks the parser by the leading tags: the WAV one walks chunks and divides the
 * data size by the block size, the Ogg one walks pages and takes the last usable granule position.
 * Failures go through one helper that stores a reason and returns nothing. The byte helpers do no
 * bounds checks, so the parsers compare offsets with the file size before reading.
 */
#include "platform/audio/AudioFileInfo.h"

#include <cstring>
#include <limits>

namespace engine {

namespace {

// Builds the value from little-endian bytes whatever the host's order: 0x44 then 0xAC gives
// 0xAC44, or 44100.
uint16_t U16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t U32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

uint64_t U64(const uint8_t* p)
{
    return static_cast<uint64_t>(U32(p)) | (static_cast<uint64_t>(U32(p + 4)) << 32);
}

// Compares without the tag's terminating zero; the caller makes sure that many bytes are there.
bool Is(const uint8_t* p, const char* tag)
{
    return std::memcmp(p, tag, std::strlen(tag)) == 0;
}

// Lets a parser report and return in one statement; error may be null.
std::optional<AudioFileInfo> Fail(std::string* error, const char* why)
{
    if (error != nullptr) {
        *error = why;
    }
    return std::nullopt;
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Walks the chunks until the data chunk, which ends the search. The format chunk must come first,
// because its block size is needed to count samples.
std::optional<AudioFileInfo> ReadWav(std::span<const uint8_t> bytes, std::string* error)
{
    const std::size_t size = bytes.size();
    const uint8_t* data = bytes.data();
    bool haveFormat = false;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t blockAlign = 0;
    // Skips "RIFF", the four-byte size and "WAVE", which Read has already checked for.
    std::size_t at = 12;
    while (at + 8 <= size) {
        const uint8_t* chunk = data + at;
        const std::size_t length = U32(chunk + 4);
        const std::size_t body = at + 8;
        if (Is(chunk, "fmt ")) {
            // Checks both the declared length and the bytes really present, since either may be
            // short.
            if (length < 16 || body + 16 > size) {
                return Fail(error, "the format chunk is cut short");
            }
            uint16_t format = U16(data + body);
            channels = U16(data + body + 2);
            rate = U32(data + body + 4);
            blockAlign = U16(data + body + 12);
            const uint16_t bits = U16(data + body + 14);
            // The extensible form keeps the real coding in its longer body, so it is read from
            // there before the coding is judged.
            if (format == kFormatExtensible) {
                if (length < 40 || body + 40 > size) {
                    return Fail(error, "the extensible format chunk is cut short");
                }
                format = U16(data + body + 24); // the sub-format's first two bytes name the coding
            }
            const bool pcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool floats = format == kFormatFloat && (bits == 32 || bits == 64);
            if (!pcm && !floats) {
                return Fail(error, "the samples are neither integer PCM nor floats");
            }
            // blockAlign is a divisor below, so zero must be refused here.
            if (channels == 0 || rate == 0 || blockAlign == 0) {
                return Fail(error, "the format has no channels, rate or block size");
            }
            // A frequency is a positive int, as for Vorbis and for a clip made in code.
            if (rate > static_cast<uint32_t>(std::numeric_limits<int>::max())) {
                return Fail(error, "the sample rate is out of range");
            }
            haveFormat = true;
        } else if (Is(chunk, "data")) {
            if (!haveFormat) {
                return Fail(error, "the data chunk comes before the format chunk");
            }
            // A cut file (or one whose writer left the size open) plays what is there.
            const std::size_t available = size - body < length ? size - body : length;
            AudioFileInfo info;
            info.encoding = AudioFileInfo::Encoding::Pcm;
            info.channels = channels;
            info.frequency = static_cast<int>(rate);
            // A block holds one sample for every channel, so this counts samples per channel: 1000
            // bytes of 16-bit stereo, with blocks of 4, give 250. A partial block at the end is
            // dropped.
            info.samples = static_cast<int64_t>(available / blockAlign);
            return info;
        }
        // An odd length of 5 moves on by 6. Chunks of other kinds are skipped this way.
        at = body + length + (length & 1U); // chunks are padded to an even size
    }
    return Fail(error, haveFormat ? "there is no data chunk" : "there is no format chunk");
}

// Walks whole pages from the start. The first page must hold the Vorbis header; later pages of the
// same stream supply the length.
std::optional<AudioFileInfo> ReadOgg(std::span<const uint8_t> bytes, std::string* error)
{
    const std::size_t size = bytes.size();
    const uint8_t* data = bytes.data();
    bool first = true;
    uint32_t serial = 0;
    AudioFileInfo info;
    info.encoding = AudioFileInfo::Encoding::Vorbis;
    int64_t lastGranule = -1;
    std::size_t at = 0;
    // A page header is 27 bytes plus a table of segment sizes. The walk ends at a cut page or at
    // bytes that are not a page, keeping the length found so far.
    while (at + 27 <= size && Is(data + at, "OggS")) {
        const uint8_t* page = data + at;
        const std::size_t segments = page[26];
        if (at + 27 + segments > size) {
            break;
        }
        std::size_t bodySize = 0;
        // The body size is the sum of the table: segments of 255, 255 and 10 make 520 bytes.
        for (std::size_t i = 0; i < segments; ++i) {
            bodySize += page[27 + i];
        }
        const std::size_t body = at + 27 + segments;
        if (body + bodySize > size) {
            break;
        }
        const auto granule = static_cast<int64_t>(U64(page + 6));
        if (first) {
            first = false;
            serial = U32(page + 14);
            // The identification header: packet type 1, "vorbis", version, channels, rate.
            if (bodySize < 16 || data[body] != 1 || !Is(data + body + 1, "vorbis")) {
                return Fail(error, "the stream is not Vorbis");
            }
            info.channels = data[body + 11];
            info.frequency = static_cast<int>(U32(data + body + 12));
            // A rate too large for int turns negative in the cast and is refused here too.
            if (info.channels == 0 || info.frequency <= 0) {
                return Fail(error, "the Vorbis header has no channels or rate");
            }
        } else if (U32(page + 14) == serial && granule >= 0) {
            lastGranule = granule;
        }
        at = body + bodySize;
    }
    if (first) {
        return Fail(error, "there is no Ogg page");
    }
    if (lastGranule < 0) {
        return Fail(error, "no page gives the length");
    }
    // For Vorbis the granule position counts samples per channel up to the end of the page, so the
    // last one is the length.
    info.samples = lastGranule;
    return info;
}

} // namespace

std::optional<AudioFileInfo> AudioFileInfo::Read(std::span<const uint8_t> bytes, std::string* error)
{
    // The size is tested first, so the tags are not read past the end of a short input.
    if (bytes.size() >= 12 && Is(bytes.data(), "RIFF") && Is(bytes.data() + 8, "WAVE")) {
        return ReadWav(bytes, error);
    }
    if (bytes.size() >= 4 && Is(bytes.data(), "OggS")) {
        return ReadOgg(bytes, error);
    }
    return Fail(error, "neither WAV nor Ogg");
}

} // namespace engine
