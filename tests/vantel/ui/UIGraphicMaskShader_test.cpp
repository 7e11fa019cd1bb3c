/*
 * Checks what a mask hands to its material: for the target at list position n, a texture and a set
 * of vectors whose property names end in n. The fixture builds a scene of 800 by 600 with targets
 * placed in it; a Step runs the rebuild that fills the slots, and the tests then read the material
 * back. The drawn mesh stays a plain rectangle, since the cutting is described by the properties
 * and not by the vertices.
 */
#include "vantel/ui/UIGraphicMaskShader.h"

#include "platform/graphics/Texture2D.h"
#include "tests/vantel/ui/GraphicMaskFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using engine::Rect;
using engine::Vector4;

class UIGraphicMaskShaderTest : public GraphicMaskTest
{
protected:
    // The property must exist before it is read, so that a missing one fails under its own name
    // and not as a wrong value.
    static void ExpectVector(const engine::Material& material, const std::string& name, Vector4 expected)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(material.HasProperty(name));
        const Vector4 actual = material.GetVector(name);
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
        EXPECT_NEAR(actual.z, expected.z, 1e-5f);
        EXPECT_NEAR(actual.w, expected.w, 1e-5f);
    }
};

// The scene covers canvas x -400 to 400 and y -300 to 300. Target 0 is a sliced image at x -150 to -50,
// y -80 to -20; target 1 a plain one at x -450 to -350, y -340 to -260, half of it left of and below the
// scene.
TEST_F(UIGraphicMaskShaderTest, Targets_AreHandedToTheMaterialSlotBySlot)
{
    engine::Material* material = MakeMaterial();
    auto* mask = MakeMask<UIGraphicMaskShader>();
    mask->SetMaterial(material);
    // The position is the centre measured from the scene's lower left corner: 300 - 400 = -100 and
    // 250 - 300 = -50, which gives the span of x -150 to -50 and y -80 to -20.
    ui::Image* sliced = Target("sliced", 300, 250, 100, 60);
    engine::Sprite* picture = MakeSprite(Rect(32, 0, 32, 32), Vector4(4, 6, 8, 2));
    sliced->SetSprite(picture);
    sliced->SetType(ui::Image::Type::Sliced);
    ui::Image* plain = Target("plain", 0, 0, 100, 80);
    mask->AddGraphicMask(sliced);
    mask->AddGraphicMask(plain);
    Step();

    EXPECT_EQ(material->GetTexture("_GraphicTex0"), picture->texture());
    EXPECT_EQ(material->GetTexture("_GraphicTex1"), engine::Texture2D::whiteTexture());
    // The sprite borders of 4, 6, 8 and 2 pixels appear twice: divided by the sprite's 32 pixels,
    // and as positions across the 100 by 60 image, where a border takes half its pixel count:
    // 2/100, 3/60, 1 - 4/100 and 1 - 1/60. The plain target shows the clipping: its upper right 50
    // by 40 lies in the scene, so its clip starts at 0.5, 0.5 and its share of the scene ends at
    // 50/800, 40/600.
    const struct
    {
        const char* name;
        Vector4 sliced;
        Vector4 plain;
    } cases[] = {
        {"_GraphicUvSlicedBorderRatio", {4.0f / 32, 6.0f / 32, 8.0f / 32, 2.0f / 32}, {0, 0, 0, 0}},
        {"_SceneGraphicWh", {800, 600, 100, 60}, {800, 600, 100, 80}},
        {"_GraphicUvMinMax", {0.5f, 0, 1, 1}, {0, 0, 1, 1}},
        {"_GraphicUvMinMaxClip", {0, 0, 1, 1}, {0.5f, 0.5f, 1, 1}},
        {"_GraphicUvMaskForScene",
         {250.0f / 800, 220.0f / 600, 350.0f / 800, 280.0f / 600},
         {0, 0, 50.0f / 800, 40.0f / 600}},
        {"_GraphicRectSlicedBorder", {0.02f, 0.05f, 0.96f, 1.0f - 1.0f / 60}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        ExpectVector(*material, std::string(c.name) + "0", c.sliced);
        ExpectVector(*material, std::string(c.name) + "1", c.plain);
    }
    EXPECT_EQ(material->GetInt("_isGraphicSliced0"), 1);
    EXPECT_EQ(material->GetInt("_isGraphicSliced1"), 0);
    EXPECT_FALSE(material->HasProperty("_GraphicTex2"));
    EXPECT_EQ(mask->maxTextureNum(), 2);
    EXPECT_EQ(mask->canvasRenderer().vertices().size(), 4u) << "a plain rectangle whatever the targets";

    for (const auto& mode : {enGraphicMaskClassify::Scene, enGraphicMaskClassify::Mask}) {
        // Wiping the vector first proves that the rebuild in this mode writes it again; otherwise
        // the value from the earlier rebuild would pass the check.
        material->SetVector("_SceneGraphicWh1", Vector4::zero());
        mask->graphicClassify = mode;
        mask->SetVerticesDirty();
        Step();
        ExpectVector(*material, "_SceneGraphicWh1", {800, 600, 100, 80});
    }
}

TEST_F(UIGraphicMaskShaderTest, AnEmptiedList_ClearsEverySlotEverUsed)
{
    engine::Material* material = MakeMaterial();
    auto* mask = MakeMask<UIGraphicMaskShader>();
    mask->SetMaterial(material);
    ui::Image* first = Target("first", 300, 250, 100, 60);
    ui::Image* second = Target("second", 500, 250, 100, 60);
    mask->AddGraphicMask(first);
    mask->AddGraphicMask(second);
    // This rebuild fills both slots, which gives the one after the removals something to clear.
    Step();
    mask->RemoveGraphicMask(first);
    mask->RemoveGraphicMask(second);
    Step();

    // A cleared slot holds a transparent texture of one pixel, not null, and both slots share the
    // same one.
    engine::Texture* cleared = material->GetTexture("_GraphicTex0");
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(material->GetTexture("_GraphicTex1"), cleared);
    auto* clear = dynamic_cast<engine::Texture2D*>(cleared);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->width(), 1);
    EXPECT_EQ(clear->height(), 1);
    EXPECT_EQ(clear->format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(clear->mipmapCount(), 1);
    EXPECT_EQ(clear->GetPixel(0, 0).a, 0.0f);
    EXPECT_EQ(mask->maxTextureNum(), 2) << "the count only grows";
    EXPECT_EQ(mask->canvasRenderer().vertices().size(), 4u);

    // A shorter list fills its own slots; the ones above keep what they had.
    mask->AddGraphicMask(second);
    Step();
    // Slots follow the order of the list, not the target: second was in slot 1 and now fills slot
    // 0.
    EXPECT_EQ(material->GetTexture("_GraphicTex0"), engine::Texture2D::whiteTexture());
    EXPECT_EQ(material->GetTexture("_GraphicTex1"), cleared);
}

} // namespace
} // namespace QX::Vantel::UI::testing
