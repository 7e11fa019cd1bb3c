/*
 * Tests decoding and encoding of PNG and JPEG images, above all that oversized or overlong input
 * is refused before it costs memory. Inputs come from fixture files, from the codec's own encoder,
 * and from libjpeg and libpng directly for forms that encoder doesn't produce. The size and scan
 * limits are state shared by the whole process, so tests change them only through a scope object
 * that restores them. Decodes that might take gigabytes run in a child process that reports back
 * through a pipe.
 */
#include "platform/graphics/ImageCodec.h"

#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>
// clang-format off
#include <png.h>
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

// A file that can't be opened yields an empty vector rather than an error, so a caller has to
// check for emptiness; otherwise a missing fixture would look like a refused image.
Bytes Fixture(const std::string& name)
{
    std::ifstream file(std::string(BINGO_TEST_DIR) + "/fixtures/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

// Puts the codec's limits back when a test that changed them ends.
class LimitsScope
{
public:
    // m_saved is initialised before the body runs, so it holds the limits from before the change.
    explicit LimitsScope(const ImageCodec::Limits& limits) : m_saved(ImageCodec::limits())
    {
        ImageCodec::SetLimits(limits);
    }
    ~LimitsScope() { ImageCodec::SetLimits(m_saved); }
    // A copy would restore the limits a second time when destroyed, possibly over a newer setting.
    LimitsScope(const LimitsScope&) = delete;
    LimitsScope& operator=(const LimitsScope&) = delete;

private:
    ImageCodec::Limits m_saved;
};

// Whatever isn't recognised as PNG goes to the JPEG decoder, including bytes of no known kind.
bool Decode(const Bytes& bytes, ImageCodec::Image& image)
{
    return ImageCodec::Detect(bytes) == ImageCodec::Kind::Png ? ImageCodec::DecodePng(bytes, image)
                                                              : ImageCodec::DecodeJpeg(bytes, image);
}

ImageCodec::Image Gradient(int width, int height, int channels)
{
    ImageCodec::Image image;
    image.width = width;
    image.height = height;
    image.channels = channels;
    for (int i = 0; i < width * height * channels; ++i) {
        // The cast keeps the value modulo 256, so the pattern repeats only after 256 samples and
        // neighbouring pixels differ.
        image.pixels.push_back(static_cast<uint8_t>(i * 7));
    }
    return image;
}

struct ChildDecode
{
    bool exited = false;
    bool decoded = false;
    // Growth of the child's peak memory, meaningful only if exited is true.
    long grewKiB = -1;
};

// Decodes in a child process, so that a decoder that takes gigabytes shows in the child's peak resident
// size (which starts at what the child inherits) and cannot take the test runner down with it.
ChildDecode DecodeInChild(const Bytes& bytes)
{
    const support::ChildOutcome child = support::RunChild([&](int pipe) {
#if !defined(__SANITIZE_ADDRESS__)
        // A decoder that tries to take gigabytes fails here instead of pressing on the machine.
        const rlimit cap{rlim_t{3} << 30, rlim_t{3} << 30};
        // The limit counts reserved address space, not memory in use. AddressSanitizer reserves a
        // huge range for its own bookkeeping and couldn't run under 3 GiB, hence the guard. The
        // shift is done in rlim_t because 3 << 30 overflows a 32-bit int.
        setrlimit(RLIMIT_AS, &cap);
#endif
        rusage before{};
        // ru_maxrss is a peak that never falls, in KiB on Linux, so the difference is how far the
        // decode pushed it above the earlier high point.
        getrusage(RUSAGE_SELF, &before);
        ImageCodec::Image image;
        const long decoded = Decode(bytes, image) ? 1 : 0;
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        const std::array<long, 2> report{decoded, after.ru_maxrss - before.ru_maxrss};
        // The child shares no variables with its parent after the split, so the pipe carries the
        // result. _exit leaves without running exit handlers inherited from the test runner.
        if (write(pipe, report.data(), sizeof report) != sizeof report)
            _exit(3);
    });
    std::array<long, 2> report{};
    ChildDecode outcome;
    // Only a clean exit together with a complete report counts; a child that crashed or wrote too
    // little leaves exited false.
    outcome.exited = child.status == 0 && child.output.size() == sizeof report;
    if (outcome.exited)
        std::memcpy(report.data(), child.output.data(), sizeof report);
    // After a failed child the report is still all zeros, which reads as "not decoded, no growth".
    // That would pass for a proper refusal, so callers must look at exited first.
    outcome.decoded = report[0] == 1;
    outcome.grewKiB = report[1];
    return outcome;
}

TEST(ImageCodecTest, Decode_FilesDeclaringHugeImages_AreRefusedBeforeTheirPixelsAreTaken)
{
    const char* const fixtures[] = {
        "jpeg-progressive-7gb-268-bytes.jpg",
        "jpeg-2gb-212-bytes.jpg",
        "png-1gib-header-69-bytes.png",
    };
    for (const char* name : fixtures) {
        SCOPED_TRACE(name);
        const Bytes bytes = Fixture(name);
        ASSERT_FALSE(bytes.empty());
        const ChildDecode outcome = DecodeInChild(bytes);
        ASSERT_TRUE(outcome.exited) << "the decoder crashed or ran out of memory";
        EXPECT_FALSE(outcome.decoded);
        // 64 * 1024 KiB is 64 MiB.
        EXPECT_LT(outcome.grewKiB, 64 * 1024) << "a refused image takes no pixel memory";
    }
}

TEST(ImageCodecTest, Limits_SideAndArea_AcceptAtTheLimitAndRefuseJustPast)
{
    // The area limit is 2048 pixels. 45 x 45 is 2025 and passes, 46 x 45 is 2070 and fails, and 65
    // x 1 has a tiny area but breaks the side limit.
    const LimitsScope limits({.maxSide = 64, .maxPixels = 64 * 32, .maxScans = 100});
    struct Case
    {
        int width;
        int height;
        bool accepted;
    };
    const Case cases[] = {
        {64, 32, true}, {32, 64, true}, {64, 33, false}, {65, 1, false},
        {1, 65, false}, {45, 45, true}, {46, 45, false},
    };
    for (const Case& c : cases) {
        for (const bool png : {true, false}) {
            SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + (png ? " png" : " jpeg"));
            // JPEG has no alpha channel, so its source gets three channels and the PNG source
            // four.
            const ImageCodec::Image source = Gradient(c.width, c.height, png ? 4 : 3);
            const Bytes bytes = png ? ImageCodec::EncodePng(source) : ImageCodec::EncodeJpeg(source, 90);
            ASSERT_FALSE(bytes.empty());
            ImageCodec::Image decoded;
            // No decoded image has width -1, so finding it afterwards shows that the field wasn't
            // written.
            decoded.width = -1;
            EXPECT_EQ(Decode(bytes, decoded), c.accepted);
            EXPECT_EQ(decoded.width, c.accepted ? c.width : -1) << "a refused decode leaves the image untouched";
        }
    }
}

// A progressive JPEG of libjpeg's standard script, which has ten scans for a colour image.
Bytes ProgressiveJpeg(int width, int height)
{
    const ImageCodec::Image source = Gradient(width, height, 3);
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output itself and may move it while growing, so buffer and size are
    // final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. The progressive script
    // in turn has to follow the defaults, which would otherwise replace it, and precede the start
    // of compression.
    jpeg_set_defaults(&info);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which is what ends the loop.
    while (info.next_scanline < info.image_height) {
        // Rows are packed without padding, width * 3 bytes each. The const_cast only satisfies
        // libjpeg's signature, as the compressor reads the row.
        auto* row = const_cast<JSAMPROW>(source.pixels.data() + info.next_scanline * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes bytes(buffer, buffer + size);
    // Destroying the compressor doesn't release the memory destination's buffer. It came from
    // malloc, so it is freed here, after the copy.
    std::free(buffer);
    return bytes;
}

TEST(ImageCodecTest, DecodeJpeg_ProgressiveImage_DecodesUpToTheScanBound)
{
    const Bytes progressive = ProgressiveJpeg(24, 16);
    // With ten scans in the file, bounds of 100 and 10 let it through, while 9 and 1 refuse it.
    for (const int maxScans : {100, 10, 9, 1}) {
        SCOPED_TRACE(maxScans);
        // Made anew in each round, so every bound is put back before the next one is set.
        const LimitsScope limits({.maxScans = maxScans});
        ImageCodec::Image image;
        EXPECT_EQ(ImageCodec::DecodeJpeg(progressive, image), maxScans >= 10);
    }
    const LimitsScope limits({.maxScans = 1});
    ImageCodec::Image image;
    EXPECT_TRUE(ImageCodec::DecodeJpeg(ImageCodec::EncodeJpeg(Gradient(24, 16, 3), 90), image))
        << "the bound counts the scans of progressive images only";
}

// A PNG written with libpng's full interface, to reach the forms our own encoder never writes.
struct PngForm
{
    int colorType;
    int bitDepth;
    bool interlaced = false;
    // One sample row per image row, packed as the colour type and depth say.
    std::vector<Bytes> rows;
    // Left empty for forms without a palette, in which case no palette chunk is written.
    std::vector<png_color> palette;
    // Alpha values for the palette entries in order. Entries past its end stay opaque: {128}
    // affects entry 0 only.
    Bytes transparency;
};

Bytes WritePng(const PngForm& form, int width)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    Bytes out;
    // libpng delivers the file in many pieces, so the callback appends each one to the vector
    // passed as the I/O pointer.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* bytes = static_cast<Bytes*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + length);
        },
        nullptr);
    // The height is taken from the number of rows, whereas the width must be given, since packed
    // samples don't reveal it.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(form.rows.size()), form.bitDepth,
                 form.colorType, form.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!form.palette.empty()) {
        png_set_PLTE(png, info, form.palette.data(), static_cast<int>(form.palette.size()));
    }
    if (!form.transparency.empty()) {
        png_set_tRNS(png, info, form.transparency.data(), static_cast<int>(form.transparency.size()), nullptr);
    }
    // This writes the chunks that come before the pixel data, so palette and transparency must be
    // set by now.
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    for (const Bytes& row : form.rows) {
        // Only pointers are stored, so the form has to outlive the write.
        rows.push_back(const_cast<png_bytep>(row.data()));
    }
    // png_write_image makes all the passes of an interlaced image itself; writing row by row would
    // need a loop over them.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(ImageCodecTest, DecodePng_EveryColourForm_GivesRgbaRowsBottomFirst)
{
    using Rgba = std::array<uint8_t, 4>;
    struct Case
    {
        const char* name;
        PngForm form;
        // Two pixels of the top row, then two of the bottom row.
        std::array<Rgba, 4> expected;
    };
    // In the 1-bit case the leftmost pixel is the highest bit: 0x80 is white then black, 0x40
    // black then white, with 1 widened to 255. The 16-bit samples are stored high byte first, so
    // the pair 1, 0 becomes 1. Forms without transparency get alpha 255.
    const Case cases[] = {
        {"gray 8-bit",
         {PNG_COLOR_TYPE_GRAY, 8, false, {{10, 20}, {30, 40}}},
         {{{10, 10, 10, 255}, {20, 20, 20, 255}, {30, 30, 30, 255}, {40, 40, 40, 255}}}},
        {"gray 1-bit",
         {PNG_COLOR_TYPE_GRAY, 1, false, {{0x80}, {0x40}}},
         {{{255, 255, 255, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}}},
        {"gray with alpha",
         {PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {{10, 1, 20, 2}, {30, 3, 40, 4}}},
         {{{10, 10, 10, 1}, {20, 20, 20, 2}, {30, 30, 30, 3}, {40, 40, 40, 4}}}},
        {"rgb 16-bit",
         {PNG_COLOR_TYPE_RGB,
          16,
          false,
          {{1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}, {7, 0, 8, 0, 9, 0, 10, 0, 11, 0, 12, 0}}},
         {{{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}, {10, 11, 12, 255}}}},
        {"palette with transparency",
         {PNG_COLOR_TYPE_PALETTE, 8, false, {{0, 1}, {1, 0}}, {{200, 100, 50}, {1, 2, 3}}, {128}},
         {{{200, 100, 50, 128}, {1, 2, 3, 255}, {1, 2, 3, 255}, {200, 100, 50, 128}}}},
        {"rgba interlaced",
         {PNG_COLOR_TYPE_RGBA, 8, true, {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16}}},
         {{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageCodec::Image image;
        ASSERT_TRUE(ImageCodec::DecodePng(WritePng(c.form, 2), image));
        ASSERT_EQ(image.width, 2);
        ASSERT_EQ(image.height, 2);
        ASSERT_EQ(image.channels, 4);
        // 2 x 2 x 4 is 16 bytes. The loop below reads up to index 12 + 3 = 15, so a shorter buffer
        // has to end the test here.
        ASSERT_EQ(image.pixels.size(), 16u);
        // Rows are kept bottom first: the image's top row is the second one in memory.
        const std::array<int, 4> offsets{8, 12, 0, 4};
        // Pixel 0, the top left, starts at byte 8, because the bottom row takes the first 2 * 4
        // bytes.
        for (int i = 0; i < 4; ++i) {
            const Rgba got{image.pixels[offsets[i]], image.pixels[offsets[i] + 1], image.pixels[offsets[i] + 2],
                           image.pixels[offsets[i] + 3]};
            EXPECT_EQ(got, c.expected[i]) << "pixel " << i;
        }
    }
}

} // namespace
} // namespace engine
