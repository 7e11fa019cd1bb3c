/*
 * Checks render textures as targets for pixel writes, blits and clears, as a source for
 * ReadPixels, and as pooled temporaries. The active target is static state: SetActive and Blit set
 * it, ReadPixels and GL::Clear work on it, and the fixture resets it after each test.
 * GetDevicePixel shows what a drawing would see, while GetPixel on a Texture2D shows its readable
 * copy, so several checks compare the two sides.
 */
#include "platform/graphics/RenderTexture.h"

#include "RenderTest.h"
#include "platform/engine/Loop.h"
#include "platform/graphics/GL.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Texture2D.h"

namespace engine::testing {
namespace {

class RenderTextureTest : public RenderTest
{
protected:
    void TearDown() override
    {
        // Static state outlives the test object, so the active target is reset before the base
        // class tears down; otherwise the next test could start with this test's target.
        RenderTexture::SetActive(nullptr);
        RenderTest::TearDown();
    }
};

TEST_F(RenderTextureTest, ReadPixels_CopiesWhatWasWrittenIntoTheActiveTarget)
{
    RenderTexture* target = Own(RenderTexture::Create(4, 4));
    target->Fill(Color::blue());
    target->WritePixel(1, 2, Color::red());
    RenderTexture::SetActive(target);

    Texture2D* texture = Own(Texture2D::Create(4, 4, TextureFormat::RGBA32, false));
    texture->ReadPixels(Rect(0.0f, 0.0f, 4.0f, 4.0f), 0, 0);
    EXPECT_EQ(texture->GetPixel(1, 2), Color::red());
    EXPECT_EQ(texture->GetPixel(3, 0), Color::blue());
    EXPECT_EQ(texture->GetDevicePixel(1, 2), Color::clear()) << "read into the readable copy; Apply uploads it";
    EXPECT_EQ(TakeErrors(), 0u);

    // A source block reaching past the target: the part inside is copied, the rest skipped.
    Texture2D* corner = Own(Texture2D::Create(4, 4, TextureFormat::RGBA32, false));
    // The block covers columns 1 to 4 and rows 2 to 5 of a 4 x 4 target, so just columns 1 to 3
    // and rows 2 to 3 exist. Source (1, 2) lands at (0, 0) and (2, 3) at (1, 1); (3, 3) would need
    // (4, 5) and keeps its old value. The partial copy still logs one error.
    corner->ReadPixels(Rect(1.0f, 2.0f, 4.0f, 4.0f), 0, 0);
    EXPECT_EQ(corner->GetPixel(0, 0), Color::red());
    EXPECT_EQ(corner->GetPixel(1, 1), Color::blue());
    EXPECT_EQ(corner->GetPixel(3, 3), Color::clear());
    EXPECT_EQ(TakeErrors(), 1u);

    RenderTexture::SetActive(nullptr);
    texture->ReadPixels(Rect(0.0f, 0.0f, 1.0f, 1.0f), 0, 0);
    EXPECT_EQ(TakeErrors(), 1u) << "the screen has no pixels to read";
}

TEST_F(RenderTextureTest, WritePixel_QuantizesToTheFormat)
{
    struct Case
    {
        RenderTextureFormat format;
        Color written;
        Color read;
    };
    // Byte channels round to the nearest step: 0.5 * 255 = 127.5 gives 128 and 0.1 * 255 = 25.5
    // gives 26. R8 reads its absent green and blue as 0 and alpha as 1, the float format keeps 2.5
    // unclamped, and a depth target has no colour to read.
    const Case cases[] = {
        {RenderTextureFormat::Default, {0.5f, 0.25f, 1.0f, 0.1f}, Color(Color32(128, 64, 255, 26))},
        {RenderTextureFormat::R8, {0.2f, 0.9f, 0.9f, 0.1f}, Color(Color32(51, 0, 0, 255))},
        {RenderTextureFormat::ARGBFloat, {0.123f, 2.5f, 0.0f, 1.0f}, {0.123f, 2.5f, 0.0f, 1.0f}},
        {RenderTextureFormat::Depth, {1.0f, 1.0f, 1.0f, 1.0f}, Color::clear()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        RenderTexture* target = Own(RenderTexture::Create(2, 2, 24, c.format));
        target->WritePixel(1, 1, c.written);
        EXPECT_EQ(target->GetDevicePixel(1, 1), c.read);
    }
}

TEST_F(RenderTextureTest, Temporaries_ReuseTheBufferOfTheSameKind_ForAFewFrames)
{
    RenderTexture* first = RenderTexture::GetTemporary(8, 8);
    first->Fill(Color::red());
    RenderTexture::SetActive(first);
    // A weak view taken before the release, so that the test can ask whether the object is gone
    // without touching the old pointer.
    const Ref<RenderTexture> released(first);
    RenderTexture::ReleaseTemporary(first);
    EXPECT_FALSE(released) << "a released temporary is gone";
    // Releasing the active temporary also unsets it; the active target must not point at a
    // destroyed object.
    EXPECT_EQ(RenderTexture::active(), nullptr);
    EXPECT_EQ(RenderTexture::PooledTemporaryCount(), 1u);

    RenderTexture* other = RenderTexture::GetTemporary(8, 8, 0, RenderTextureFormat::ARGBFloat);
    EXPECT_EQ(other->GetDevicePixel(0, 0), Color::clear()) << "another kind gets a fresh buffer";
    // Depth 0 and ARGB32 match what the first call left to its defaults, so this request finds the
    // red buffer. Contents are not cleared on reuse: a caller that needs a blank temporary has to
    // clear it.
    RenderTexture* again = RenderTexture::GetTemporary(8, 8, 0, RenderTextureFormat::ARGB32);
    EXPECT_EQ(again->GetDevicePixel(0, 0), Color::red()) << "the same kind reuses the released buffer";
    EXPECT_EQ(RenderTexture::PooledTemporaryCount(), 0u);
    RenderTexture::ReleaseTemporary(again);
    RenderTexture::ReleaseTemporary(other);
    EXPECT_EQ(RenderTexture::PooledTemporaryCount(), 2u);

    // Ageing happens as the loop steps. Twenty frames exceed the time an unused buffer is kept,
    // and both pooled buffers go, as the count of 0 below shows; a surviving one would have read
    // red.
    for (int i = 0; i < 20; ++i) {
        Loop::Step(0.02);
    }
    RenderTexture* later = RenderTexture::GetTemporary(8, 8);
    EXPECT_EQ(later->GetDevicePixel(0, 0), Color::clear()) << "buffers unused for many frames are dropped";
    EXPECT_EQ(RenderTexture::PooledTemporaryCount(), 0u);
    RenderTexture::ReleaseTemporary(later);

    // A texture made with Create does not belong to the pool, so ReleaseTemporary refuses it with
    // an error and leaves it alive.
    RenderTexture* owned = Own(RenderTexture::Create(2, 2));
    RenderTexture::ReleaseTemporary(owned);
    EXPECT_TRUE(owned->IsAlive());
    EXPECT_EQ(TakeErrors(), 1u);
}

TEST_F(RenderTextureTest, CreatedTexture_RefusesNewSize)
{
    RenderTexture* target = Own(RenderTexture::Create(4, 4));
    target->SetWidth(8);
    EXPECT_EQ(target->width(), 8);
    // The size is free to change until the buffer exists. Create fixes it, so 16 is refused and 8
    // stays; Release opens it again.
    target->Create();
    target->SetWidth(16);
    EXPECT_EQ(target->width(), 8);
    EXPECT_EQ(TakeErrors(), 1u);
    target->Release();
    target->SetHeight(2);
    EXPECT_EQ(target->height(), 2);
}

TEST_F(RenderTextureTest, BlitAndClear_WriteWhatTheSourceShows)
{
    Texture2D* source = Own(Texture2D::Create(2, 1, TextureFormat::RGBA32, false));
    const Color pair[] = {Color::red(), Color::blue()};
    source->SetPixels(pair);
    source->Apply();
    source->SetPixel(0, 0, Color::green()); // not uploaded: a drawing still shows red

    // Each source texel covers two columns and both rows. Columns 1 and 2 next to the seam read
    // pure red and pure blue, so the blit does not blend neighbours here.
    RenderTexture* target = Own(RenderTexture::Create(4, 2));
    Graphics::Blit(source, target);
    EXPECT_EQ(RenderTexture::active(), target);
    EXPECT_EQ(target->GetDevicePixel(0, 1), Color::red());
    EXPECT_EQ(target->GetDevicePixel(1, 0), Color::red());
    EXPECT_EQ(target->GetDevicePixel(2, 0), Color::blue());
    EXPECT_EQ(target->GetDevicePixel(3, 1), Color::blue());

    // Clears the target that Blit left active. The second flag governs colour, so the later call
    // with false leaves the white pixels.
    GL::Clear(true, true, Color::white());
    EXPECT_EQ(target->GetDevicePixel(2, 1), Color::white());
    GL::Clear(true, false, Color::black());
    EXPECT_EQ(target->GetDevicePixel(2, 1), Color::white()) << "colour left alone";
}

} // namespace
} // namespace engine::testing
