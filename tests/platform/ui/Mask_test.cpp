/*
 * Nests masks on images and reads back the stencil settings of the materials that the canvas
 * renderers end up with, then switches the masks off one at a time to follow the lifetime of the
 * shared stencil copies. A second test checks that a mask also limits raycasts to its rectangle.
 * Material changes are read after a Step, which is when the renderers receive them.
 */
#include "platform/ui/Mask.h"

#include "platform/graphics/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/StencilMaterial.h"
#include "tests/platform/ui/UiFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace ui::testing {

class Masks : public UiTest
{
protected:
    // An image at (x, y) of the screen, of the given size.
    Image* At(const std::string& name, engine::Component* parent, float x, float y, float size)
    {
        return MakeImageAt(name, parent, x, y, size, size);
    }

    static int Stencil(Graphic* graphic, const char* property)
    {
        // The renderer must already have a material, so call this after a Step.
        return graphic->canvasRenderer().GetMaterial()->GetInt(property);
    }
};

TEST_F(Masks, GraphicsUnderMasks_DrawWithTheStencilOfTheirDepth)
{
    Canvas* canvas = MakeCanvas("canvas");
    Image* outer = At("outer", canvas, 400, 300, 400);
    outer->gameObject()->AddComponent<Mask>();
    Image* inner = MakeImageAt("inner", outer, 200, 200, 200, 200);
    inner->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    Image* shallow = MakeImageAt("shallow", outer, 10, 10, 10, 10);
    Image* deep = MakeImageAt("deep", inner, 10, 10, 10, 10);
    // Under the same two masks as "deep", so both should end up with the very same material.
    Image* other = MakeImageAt("other", inner, 30, 30, 10, 10);
    Step();

    // Each mask level owns one bit, so a graphic under two masks compares against 1 + 2 = 3. The
    // inner mask tests bit 1 alone but writes both, and its colour mask is 0 because its graphic
    // is hidden.
    const struct
    {
        const char* name;
        Graphic* graphic;
        int stencil;
        int op;
        int compare;
        int readMask;
        int writeMask;
        int colorMask;
    } cases[] = {
        // The outer mask writes bit 1 everywhere it draws; the inner one adds bit 2 where bit 1 is set.
        {"outer mask", outer, 1, 2, 8, 255, 255, 15},
        {"inner mask", inner, 3, 2, 3, 1, 3, 0},
        {"under one mask", shallow, 1, 0, 3, 1, 0, 15},
        {"under two masks", deep, 3, 0, 3, 3, 0, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Stencil(c.graphic, "_Stencil"), c.stencil);
        EXPECT_EQ(Stencil(c.graphic, "_StencilOp"), c.op);
        EXPECT_EQ(Stencil(c.graphic, "_StencilComp"), c.compare);
        EXPECT_EQ(Stencil(c.graphic, "_StencilReadMask"), c.readMask);
        EXPECT_EQ(Stencil(c.graphic, "_StencilWriteMask"), c.writeMask);
        EXPECT_EQ(Stencil(c.graphic, "_ColorMask"), c.colorMask);
    }
    EXPECT_EQ(deep->canvasRenderer().GetMaterial(), other->canvasRenderer().GetMaterial()) << "one shared copy";
    EXPECT_EQ(Stencil(outer, "_Stencil"), 1);
    ASSERT_NE(outer->canvasRenderer().GetPopMaterial(), nullptr);
    EXPECT_EQ(outer->canvasRenderer().GetPopMaterial()->GetInt("_StencilOp"), 1) << "the pop clears the bit";

    // Rebuilding an unchanged stencil keeps using the shared copy, counted once.
    deep->SetMaterialDirty();
    Step();
    // Taken after the rebuild, as the baseline for the drop below. If the rebuild had counted the
    // shared copy twice, the final count could not reach zero.
    const std::size_t copies = StencilMaterial::Count();
    inner->GetComponent<Mask>()->SetEnabled(false);
    Step();
    EXPECT_EQ(Stencil(deep, "_Stencil"), 1) << "one mask left above it";
    EXPECT_LT(StencilMaterial::Count(), copies) << "unused copies are destroyed";
    outer->GetComponent<Mask>()->SetEnabled(false);
    Step();
    EXPECT_EQ(deep->canvasRenderer().GetMaterial(), Graphic::defaultGraphicMaterial());
    EXPECT_EQ(StencilMaterial::Count(), 0u) << "no mask left, no stencil copy left";
}

TEST_F(Masks, Mask_LetsTouchesThroughOnlyInsideItsRectangle)
{
    Canvas* canvas = MakeCanvas("canvas");
    Image* window = At("window", canvas, 100, 100, 100);
    window->gameObject()->AddComponent<Mask>();
    // A child reaching well outside its mask.
    MakeImageAt("wide", window, 50, 50, 300, 300);
    EventSystem* system = MakeEventSystem();
    Step();
    std::vector<RaycastResult> hits;
    PointerEventData data;
    data.position = {120.0f, 120.0f};
    system->RaycastAll(data, hits);
    EXPECT_EQ(hits.size(), 2u);
    data.position = {240.0f, 120.0f};
    // The vector still holds the two earlier hits, so it comes back empty only if RaycastAll
    // clears it first.
    system->RaycastAll(data, hits);
    EXPECT_TRUE(hits.empty()) << "the child is cut off outside the mask";
}

} // namespace ui::testing
