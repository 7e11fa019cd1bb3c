/*
 * Checks the pixel storage of Texture2D: encoding and decoding images, byte layouts, wrapping,
 * sizes and block access. A texture has a readable copy, which SetPixel and GetPixel use, and an
 * uploaded one, which GetDevicePixel reads; Apply carries the first to the second, and LoadImage
 * fills both. Rows run from the bottom, and some tests go to libpng directly to have an
 * independent witness for that. Undecodable image bytes make LoadImage return false, whereas bad
 * sizes, short data and access to an unreadable texture throw.
 */
#include "platform/graphics/Texture2D.h"

#include "RenderTest.h"
#include "platform/base/Exceptions.h"

#include <png.h>

#include <cstring>

namespace engine::testing {
namespace {

class Texture2DTest : public RenderTest
{
protected:
    // Made without a mip chain, so the tests deal with a single level.
    Texture2D* Make(int w, int h, TextureFormat format = TextureFormat::RGBA32)
    {
        return Own(Texture2D::Create(w, h, format, false));
    }

    // A pattern with a different colour in every pixel, alpha included.
    static std::vector<Color32> Pattern(int w, int h)
    {
        // At 5 x 3 the values stay within a byte, ending at (163, 165, 120, 130). At 32 x 32 the
        // casts wrap modulo 256, which does no harm there since the test just compares encoded
        // sizes.
        std::vector<Color32> colors;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                colors.emplace_back(static_cast<uint8_t>(x * 40 + 3), static_cast<uint8_t>(y * 80 + 5),
                                    static_cast<uint8_t>((x + y) * 20), static_cast<uint8_t>(250 - x * 30));
            }
        }
        return colors;
    }
};

TEST_F(Texture2DTest, PngRoundTrip_EveryFormat_GivesBackWhatTheTextureReads)
{
    struct Case
    {
        TextureFormat format;
        TextureFormat decodedFormat;
    };
    // The three 32-bit formats survive a PNG load with their byte order; the others become RGBA32,
    // which can hold whatever the file contains.
    const Case cases[] = {
        {TextureFormat::RGBA32, TextureFormat::RGBA32},    {TextureFormat::ARGB32, TextureFormat::ARGB32},
        {TextureFormat::BGRA32, TextureFormat::BGRA32},    {TextureFormat::RGB24, TextureFormat::RGBA32},
        {TextureFormat::R8, TextureFormat::RGBA32},        {TextureFormat::Alpha8, TextureFormat::RGBA32},
        {TextureFormat::RGBAFloat, TextureFormat::RGBA32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        // Odd sizes, so that a wrong row stride shows.
        Texture2D* source = Make(5, 3, c.format);
        source->SetPixels32(Pattern(5, 3));
        const std::vector<uint8_t> png = source->EncodeToPNG();
        ASSERT_FALSE(png.empty());

        // Starts at another size, so the load has to resize the texture as well as fill it.
        Texture2D* decoded = Make(2, 2, c.format);
        ASSERT_TRUE(decoded->LoadImage(png));
        EXPECT_EQ(decoded->width(), 5);
        EXPECT_EQ(decoded->height(), 3);
        EXPECT_EQ(decoded->format(), c.decodedFormat);
        // Compared with what the source reads back, not with the pattern: R8, for example, has
        // already lost green, blue and alpha when the pixels were set.
        EXPECT_EQ(decoded->GetPixels32(), source->GetPixels32());
        EXPECT_EQ(decoded->GetDevicePixel(4, 2), source->GetPixel(4, 2)) << "LoadImage uploads";
    }
}

// PNG rows run from the top; texture rows from the bottom. An image written by libpng on its own shows
// which way round the texture reads it, and the texture's own PNG reads back the same way.
TEST_F(Texture2DTest, Png_TopRowOfTheFile_IsTheTopRowOfTheTexture)
{
    // Top row red, green; bottom row blue, white. Four distinct colours reveal a flip in either
    // direction.
    const uint8_t topFirst[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 2;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng just reports the size needed; the second call writes into a buffer
    // of that size. Both return 0 on failure.
    ASSERT_NE(png_image_write_to_memory(&image, nullptr, &size, 0, topFirst, 0, nullptr), 0);
    std::vector<uint8_t> png(size);
    ASSERT_NE(png_image_write_to_memory(&image, png.data(), &size, 0, topFirst, 0, nullptr), 0);

    Texture2D* texture = Make(1, 1);
    ASSERT_TRUE(texture->LoadImage(png));
    // The file's first row must arrive at y = 1, the highest row of a texture 2 high.
    EXPECT_EQ(texture->GetPixel(0, 1), Color::red());
    EXPECT_EQ(texture->GetPixel(1, 1), Color::green());
    EXPECT_EQ(texture->GetPixel(0, 0), Color::blue());
    EXPECT_EQ(texture->GetPixel(1, 0), Color::white());

    const std::vector<uint8_t> written = texture->EncodeToPNG();
    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_memory(&read, written.data(), written.size()), 0);
    // Set after the header has been read, because that step fills in the file's own format; this
    // asks libpng to convert to four bytes a pixel, matching the 16-byte buffer.
    read.format = PNG_FORMAT_RGBA;
    uint8_t pixels[16] = {};
    ASSERT_NE(png_image_finish_read(&read, nullptr, pixels, 0, nullptr), 0);
    EXPECT_EQ(std::memcmp(pixels, topFirst, sizeof(pixels)), 0);
}

TEST_F(Texture2DTest, JpegRoundTrip_KeepsColoursAndOrientation_DropsAlpha)
{
    Texture2D* source = Make(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Alpha is 0 throughout, so the opaque alpha checked at the end can only come from the
            // format having none. Blue below and red above show the orientation.
            source->SetPixel(x, y, y < 8 ? Color(0.0f, 0.0f, 1.0f, 0.0f) : Color(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    const std::vector<uint8_t> jpeg = source->EncodeToJPG(95);
    ASSERT_GE(jpeg.size(), 3u);
    // 0xFF 0xD8 is the marker that opens a JPEG stream.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);

    Texture2D* decoded = Make(2, 2);
    ASSERT_TRUE(decoded->LoadImage(jpeg));
    EXPECT_EQ(decoded->format(), TextureFormat::RGB24);
    ASSERT_EQ(decoded->width(), 16);
    ASSERT_EQ(decoded->height(), 16);
    // JPEG is lossy, so the samples are taken some rows away from the colour edge at y = 8, and a
    // channel may be off by 0.04, about 10 steps of 255.
    const Color bottom = decoded->GetPixel(4, 3);
    const Color top = decoded->GetPixel(4, 12);
    EXPECT_NEAR(bottom.b, 1.0f, 0.04f);
    EXPECT_NEAR(bottom.r, 0.0f, 0.04f);
    EXPECT_NEAR(top.r, 1.0f, 0.04f);
    EXPECT_NEAR(top.b, 0.0f, 0.04f);
    EXPECT_EQ(top.a, 1.0f);
}

TEST_F(Texture2DTest, EncodeToJPG_LowerQuality_GivesFewerBytes)
{
    Texture2D* source = Make(32, 32);
    // A busy pattern gives the encoder detail to discard; a flat image would leave little
    // difference between the qualities.
    source->SetPixels32(Pattern(32, 32));
    EXPECT_LT(source->EncodeToJPG(10).size(), source->EncodeToJPG(95).size());
}

TEST_F(Texture2DTest, LoadImage_BytesThatAreNoImage_FailAndLeaveTheTexture)
{
    Texture2D* valid = Make(4, 4);
    valid->SetPixels32(Pattern(4, 4));
    const std::vector<uint8_t> png = valid->EncodeToPNG();
    const std::vector<uint8_t> jpeg = valid->EncodeToJPG();
    // A valid PNG one pixel wider than a texture can be, written by libpng itself.
    std::vector<uint8_t> tooWide;
    {
        // One row of 16385 pixels at four bytes each. The file itself is valid, so the refusal has
        // to come from the size limit and not from the decoder.
        const std::vector<uint8_t> row(16385 * 4, 0);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 16385;
        image.height = 1;
        image.format = PNG_FORMAT_RGBA;
        png_alloc_size_t size = 0;
        ASSERT_NE(png_image_write_to_memory(&image, nullptr, &size, 0, row.data(), 0, nullptr), 0);
        tooWide.resize(size);
        ASSERT_NE(png_image_write_to_memory(&image, tooWide.data(), &size, 0, row.data(), 0, nullptr), 0);
    }

    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The cuts reach different stages. A PNG has an 8-byte signature, then 8 bytes of chunk length
    // and type, so 20 bytes end after the width and before the height. Cutting the last 20 takes
    // the 12-byte end chunk, the 4-byte checksum and the end of the pixel data, so the failure
    // comes after the header has been accepted.
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"png cut inside its header", std::vector<uint8_t>(png.begin(), png.begin() + 20)},
        {"png with its image data cut", std::vector<uint8_t>(png.begin(), png.end() - 20)},
        {"jpeg start marker only", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 4)},
        {"jpeg cut before its frame", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 40)},
        {"png wider than 16384", tooWide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Size and format both differ from the 4 x 4 RGBA32 source of the damaged files, so a load
        // that changed the texture before failing would show.
        Texture2D* texture = Make(3, 3, TextureFormat::ARGB32);
        texture->SetPixel(1, 1, Color::red());
        EXPECT_FALSE(texture->LoadImage(c.bytes));
        EXPECT_EQ(texture->width(), 3);
        EXPECT_EQ(texture->format(), TextureFormat::ARGB32);
        EXPECT_EQ(texture->GetPixel(1, 1), Color::red());
    }
}

TEST_F(Texture2DTest, Apply_UploadsTheReadableCopy_NoLongerReadableKeepsWhatWasUploaded)
{
    Texture2D* texture = Make(2, 2);
    texture->SetPixel(0, 0, Color::red());
    EXPECT_EQ(texture->GetDevicePixel(0, 0), Color::clear()) << "not shown before Apply";
    texture->Apply();
    EXPECT_EQ(texture->GetDevicePixel(0, 0), Color::red());
    // One Apply counts as one update; the SetPixel before it does not count.
    EXPECT_EQ(texture->updateCount(), 1u);

    texture->SetPixel(0, 0, Color::green());
    EXPECT_EQ(texture->GetPixel(0, 0), Color::green());
    EXPECT_EQ(texture->GetDevicePixel(0, 0), Color::red());

    // The second argument gives up the readable copy, but after uploading it: the green pixel set
    // just before still reaches the device side.
    texture->Apply(false, true);
    EXPECT_FALSE(texture->isReadable());
    EXPECT_EQ(texture->GetDevicePixel(0, 0), Color::green());
    // Reading, writing and encoding all need the readable copy, so they throw once it is gone.
    EXPECT_THROW(texture->GetPixel(0, 0), base::InvalidOperationException);
    EXPECT_THROW(texture->SetPixel(0, 0, Color::blue()), base::InvalidOperationException);
    EXPECT_THROW(texture->GetRawTextureData(), base::InvalidOperationException);
    EXPECT_THROW(texture->EncodeToPNG(), base::InvalidOperationException);

    Texture2D* other = Make(1, 1);
    // LoadImage replaces the contents and does not need the old copy, so it works on an unreadable
    // texture and makes it readable again.
    ASSERT_TRUE(texture->LoadImage(other->EncodeToPNG()));
    EXPECT_TRUE(texture->isReadable());
}

TEST_F(Texture2DTest, RawTextureData_FollowsTheFormatsByteOrder)
{
    struct Case
    {
        TextureFormat format;
        std::vector<uint8_t> bytes;
        Color32 readBack;
    };
    // Four different values, so that any swapped channel shows in the bytes.
    const Color32 written(10, 20, 30, 40);
    // Channels a format lacks read back as fixed values: R8 gives green and blue 0 with alpha 255,
    // and Alpha8 gives white with the stored alpha.
    const Case cases[] = {
        {TextureFormat::RGBA32, {10, 20, 30, 40}, written}, {TextureFormat::ARGB32, {40, 10, 20, 30}, written},
        {TextureFormat::BGRA32, {30, 20, 10, 40}, written}, {TextureFormat::RGB24, {10, 20, 30}, {10, 20, 30, 255}},
        {TextureFormat::R8, {10}, {10, 0, 0, 255}},         {TextureFormat::Alpha8, {40}, {255, 255, 255, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        Texture2D* texture = Make(1, 1, c.format);
        const Color32 one[] = {written};
        texture->SetPixels32(one);
        EXPECT_EQ(texture->GetRawTextureData(), c.bytes);
        EXPECT_EQ(texture->GetPixels32().front(), c.readBack);

        Texture2D* loaded = Make(1, 1, c.format);
        // The same bytes go in the other way, which catches a mistake that setting and reading
        // alone could cancel out.
        loaded->LoadRawTextureData(c.bytes);
        EXPECT_EQ(loaded->GetPixels32().front(), c.readBack);
        // One byte less than a full pixel, which for the one-byte formats means no data at all;
        // both are refused.
        const std::vector<uint8_t> tooShort(c.bytes.begin(), c.bytes.end() - 1);
        EXPECT_THROW(loaded->LoadRawTextureData(tooShort), base::ArgumentException);
    }
}

TEST_F(Texture2DTest, GetPixel_OutsideTheTexture_WrapsByWrapMode)
{
    struct Case
    {
        TextureWrapMode mode;
        int x;
        int expected;
    };
    // On a width of 3, Repeat takes -1 to 2 and 4 to 1. Mirror repeats 0, 1, 2, 2, 1, 0 with
    // period 6, so 4 gives 1, and -4 is the same as 2. MirrorOnce reflects once around zero,
    // taking -2 to 1, then clamps, so 5 gives 2 where Mirror would give 0.
    const Case cases[] = {
        {TextureWrapMode::Repeat, -1, 2},    {TextureWrapMode::Repeat, 4, 1},  {TextureWrapMode::Clamp, -1, 0},
        {TextureWrapMode::Clamp, 5, 2},      {TextureWrapMode::Mirror, -1, 0}, {TextureWrapMode::Mirror, 3, 2},
        {TextureWrapMode::Mirror, 4, 1},     {TextureWrapMode::Mirror, -4, 2}, {TextureWrapMode::MirrorOnce, -2, 1},
        {TextureWrapMode::MirrorOnce, 5, 2},
    };
    const Color columns[] = {Color::red(), Color::green(), Color::blue()};
    Texture2D* texture = Make(3, 1);
    texture->SetPixels(columns);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " x=" + std::to_string(c.x));
        // The mode is applied when a pixel is read, so one texture serves all cases without
        // setting its pixels again.
        texture->SetWrapMode(c.mode);
        EXPECT_EQ(texture->GetPixel(c.x, 0), columns[c.expected]);
    }
}

TEST_F(Texture2DTest, Create_SizesAndMipChains)
{
    struct Case
    {
        int width;
        int height;
        bool mipChain;
        int mipmapCount;
    };
    // The chain halves the longer side, rounding down, until it reaches 1: 100, 50, 25, 12, 6, 3,
    // 1 makes 7 levels. An empty texture is allowed and still counts one level, with no pixels.
    const Case cases[] = {
        {1, 1, true, 1}, {256, 128, true, 9}, {100, 3, true, 7}, {256, 256, false, 1}, {0, 0, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Texture2D* texture = Own(Texture2D::Create(c.width, c.height, TextureFormat::RGBA32, c.mipChain));
        EXPECT_EQ(texture->mipmapCount(), c.mipmapCount);
        EXPECT_EQ(texture->GetPixels().size(), static_cast<std::size_t>(c.width * c.height));
    }
    EXPECT_THROW(Texture2D::Create(-1, 4), base::ArgumentException);
    EXPECT_THROW(Texture2D::Create(4, 16385), base::ArgumentException);
}

TEST_F(Texture2DTest, GetPixelsOfABlock_OutsideTheTexture_Throws)
{
    Texture2D* texture = Make(4, 4);
    texture->SetPixel(2, 3, Color::red());
    const std::vector<Color> block = texture->GetPixels(2, 2, 2, 2);
    ASSERT_EQ(block.size(), 4u);
    // Pixel (2, 3) is column 0 of row 1 inside the block, so its index is 1 * 2 + 0 = 2.
    EXPECT_EQ(block[2], Color::red()) << "row by row from the bottom";
    // Columns 3 and 4 are asked for and 4 does not exist. Blocks do not follow the wrap mode as
    // single pixels do.
    EXPECT_THROW(texture->GetPixels(3, 3, 2, 1), base::ArgumentException);
    const std::vector<Color> three(3, Color::white());
    // A 2 x 2 block needs four colours; three are refused rather than written in part.
    EXPECT_THROW(texture->SetPixels(0, 0, 2, 2, three), base::ArgumentException);
}

} // namespace
} // namespace engine::testing
