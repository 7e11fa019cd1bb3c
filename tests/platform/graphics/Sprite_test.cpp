/*
 * Checks how Sprite::Create turns a pixel rect on a texture into a pivot, bounds, vertices and
 * UVs, which arguments it refuses, and what survives the loss of the texture. Sizes and positions
 * in units are pixels divided by pixelsPerUnit, measured from the pivot; UVs are pixels divided by
 * the texture size. The creation tests are tables run against one 64 x 32 texture.
 */
#include "platform/graphics/Sprite.h"

#include "RenderTest.h"
#include "platform/graphics/Texture2D.h"

namespace engine::testing {
namespace {

class SpriteTest : public RenderTest
{
};

// UVs come from divisions, so they are compared with a tight tolerance instead of exactly.
void ExpectNear(Vector4 actual, Vector4 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6f);
    EXPECT_NEAR(actual.y, expected.y, 1e-6f);
    EXPECT_NEAR(actual.z, expected.z, 1e-6f);
    EXPECT_NEAR(actual.w, expected.w, 1e-6f);
}

TEST_F(SpriteTest, Create_RectsPivotsAndBorders)
{
    struct Case
    {
        const char* name;
        Rect rect;
        Vector2 pivot;
        float pixelsPerUnit;
        Vector4 border;
        Vector2 pivotPixels;
        Vector3 boundsCenter;
        Vector3 boundsSize;
        Vector4 outerUV;
        Vector4 innerUV;
        Vector2 firstVertex;
    };
    // All on a 64 x 32 texture.
    const Case cases[] = {
        {"centred, with borders",
         {16, 8, 32, 16},
         {0.5f, 0.5f},
         16.0f,
         {4, 2, 6, 3},
         {16, 8},
         {0, 0, 0},
         {2, 1, 0},
         {0.25f, 0.25f, 0.75f, 0.75f},
         {0.3125f, 0.3125f, 0.65625f, 0.65625f},
         {-1.0f, -0.5f}},
        {"whole texture, bottom-left pivot",
         {0, 0, 64, 32},
         {0, 0},
         32.0f,
         {0, 0, 0, 0},
         {0, 0},
         {1, 0.5f, 0},
         {2, 1, 0},
         {0, 0, 1, 1},
         {0, 0, 1, 1},
         {0, 0}},
        {"right half, top-right pivot",
         {32, 0, 32, 32},
         {1, 1},
         100.0f,
         {0, 0, 0, 0},
         {32, 32},
         {-0.16f, -0.16f, 0},
         {0.32f, 0.32f, 0},
         {0.5f, 0, 1, 1},
         {0.5f, 0, 1, 1},
         {-0.32f, -0.32f}},
    };
    Texture2D* texture = Own(Texture2D::Create(64, 32));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite =
            Own(Sprite::Create(texture, c.rect, c.pivot, c.pixelsPerUnit, 0, SpriteMeshType::FullRect, c.border));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->texture(), texture);
        EXPECT_EQ(sprite->rect(), c.rect);
        EXPECT_EQ(sprite->textureRect(), c.rect);
        EXPECT_EQ(sprite->pivot(), c.pivotPixels);
        EXPECT_EQ(sprite->bounds().center(), c.boundsCenter);
        EXPECT_EQ(sprite->bounds().size(), c.boundsSize);
        ExpectNear(sprite->outerUV(), c.outerUV);
        ExpectNear(sprite->innerUV(), c.innerUV);
        // The borders cannot shrink, so the minimum size is left plus right by bottom plus top, in
        // pixels: (10, 5) in the first case.
        EXPECT_EQ(sprite->minSize(), Vector2(c.border.x + c.border.z, c.border.y + c.border.w));
        const std::vector<Vector2> vertices = sprite->vertices();
        ASSERT_EQ(vertices.size(), 4u);
        EXPECT_EQ(vertices[0], c.firstVertex);
        // Vertices 0 and 2 are the bottom-left and top-right corners, so their difference is the
        // full size in units whatever the pivot; the UVs follow the same order.
        EXPECT_EQ(vertices[2] - vertices[0], c.rect.size() / c.pixelsPerUnit);
        const std::vector<Vector2> uv = sprite->uv();
        EXPECT_EQ(uv[0], Vector2(c.outerUV.x, c.outerUV.y));
        EXPECT_EQ(uv[2], Vector2(c.outerUV.z, c.outerUV.w));
    }
    EXPECT_EQ(TakeErrors(), 0u);
}

TEST_F(SpriteTest, Create_InvalidArguments_LogAndGiveNull)
{
    struct Case
    {
        const char* name;
        bool withTexture;
        Rect rect;
        float pixelsPerUnit;
    };
    // Each row breaks one rule. The rect at x = 60 ends at 68, past 64, while the negative-size
    // rect stays within the texture's edges and is refused for its size alone.
    const Case cases[] = {
        {"no texture", false, {0, 0, 8, 8}, 100.0f},
        {"rect past the right edge", true, {60, 0, 8, 8}, 100.0f},
        {"rect below the texture", true, {0, -1, 8, 8}, 100.0f},
        {"negative size", true, {8, 8, -4, 4}, 100.0f},
        {"zero pixels per unit", true, {0, 0, 8, 8}, 0.0f},
    };
    Texture2D* texture = Own(Texture2D::Create(64, 32));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused sprite is null, so there is nothing to hand to Own.
        EXPECT_EQ(Sprite::Create(c.withTexture ? texture : nullptr, c.rect, {0.5f, 0.5f}, c.pixelsPerUnit), nullptr);
        EXPECT_EQ(TakeErrors(), 1u);
    }
}

TEST_F(SpriteTest, TextureDestroyed_SpriteKeepsItsRectAndLosesItsTexture)
{
    // Not handed to Own, because the test destroys this texture itself.
    Texture2D* texture = Texture2D::Create(64, 32);
    Sprite* sprite = Own(Sprite::Create(texture, {16, 8, 32, 16}, {0.5f, 0.5f}));
    Object::DestroyImmediate(texture);
    EXPECT_EQ(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->rect(), Rect(16, 8, 32, 16));
    // 16 / 64 = 0.25 still comes out with the texture gone, so the UVs must not depend on asking
    // it for its size.
    ExpectNear(sprite->outerUV(), {0.25f, 0.25f, 0.75f, 0.75f});
}

} // namespace
} // namespace engine::testing
