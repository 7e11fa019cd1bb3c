/*
 * Checks a mask that works inside out: taps within its rectangle pass through to what lies below,
 * and a HoleImage under it draws where the masks above it did not. Taps are tested through the hit
 * list and by asking the mask directly. Drawing is tested through the stencil properties of the
 * material on the canvas renderer, so a change of parents or masks needs a Step before it can be
 * read.
 */
#include "vantel/ui/HoleMask.h"

#include "platform/graphics/CompareFunction.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "tests/vantel/ui/GraphicMaskFixture.h"
#include "vantel/ui/HoleImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using engine::Vector2;

class HoleMaskTest : public GraphicMaskTest
{
protected:
    // A full-screen button below a 200 x 200 hole in the middle of the screen, which holds a full-screen
    // dimming image.
    void SetUp() override
    {
        GraphicMaskTest::SetUp();
        Target("below", 400, 300, 800, 600);
        ui::Image* hole = Target("hole", 400, 300, 200, 200);
        mask = hole->gameObject()->AddComponent<HoleMask>();
        mask->SetShowMaskGraphic(false);
        // Larger than its 200 x 200 parent, so the image also covers the screen around the hole.
        Placement whole;
        whole.sizeDelta = {800, 600};
        dim = MakeRect("dim", hole, whole)->gameObject()->AddComponent<HoleImage>();
        Step();
    }

    // Returns an empty string when nothing is hit, since front() on an empty list is undefined.
    std::string FirstHit(Vector2 point)
    {
        const std::vector<std::string> hits = HitsAt(point);
        return hits.empty() ? "" : hits.front();
    }

    static int Stencil(const ui::Graphic* graphic, const char* property)
    {
        return graphic->canvasRenderer().GetMaterial()->GetInt(property);
    }

    HoleMask* mask = nullptr;
    HoleImage* dim = nullptr;
};

TEST_F(HoleMaskTest, TapsInsideTheHole_ReachWhatLiesBelow)
{
    // The hole spans x 300 to 500 and y 200 to 400, so the first point is its centre and the
    // second lies well outside.
    const Vector2 inside(400, 300);
    const Vector2 outside(100, 100);
    EXPECT_EQ(FirstHit(inside), "below");
    EXPECT_EQ(FirstHit(outside), "dim");
    EXPECT_TRUE(mask->IsRaycastLocationValid(outside, nullptr));
    EXPECT_FALSE(mask->IsRaycastLocationValid(inside, nullptr));

    mask->SetEnabled(false);
    EXPECT_TRUE(mask->IsRaycastLocationValid(inside, nullptr)) << "a disabled hole catches everything";
    EXPECT_EQ(FirstHit(inside), "dim");
}

TEST_F(HoleMaskTest, HoleImages_DrawWhereTheMasksAboveThemDidNot)
{
    // One mask above uses bit 1, so the image compares against 1 with NotEqual and draws where
    // that bit is not set. The write mask 0 keeps it from changing the stencil.
    EXPECT_EQ(Stencil(dim, "_Stencil"), 1);
    EXPECT_EQ(Stencil(dim, "_StencilComp"), static_cast<int>(engine::CompareFunction::NotEqual));
    EXPECT_EQ(Stencil(dim, "_StencilOp"), 0) << "kept";
    EXPECT_EQ(Stencil(dim, "_StencilReadMask"), 1);
    EXPECT_EQ(Stencil(dim, "_StencilWriteMask"), 0);
    EXPECT_EQ(Stencil(dim, "_ColorMask"), 15);

    // One more mask round the hole: two bits.
    ui::Image* frame = Target("frame", 400, 300, 600, 600);
    frame->gameObject()->AddComponent<ui::Mask>();
    // Keeping the world position leaves the hole in place, so only the mask depth changes.
    mask->transform()->SetParent(frame->transform(), true);
    Step();
    // The masks use bits 1 and 2, and 1 + 2 = 3 is both the reference and the read mask.
    EXPECT_EQ(Stencil(dim, "_Stencil"), 3);
    EXPECT_EQ(Stencil(dim, "_StencilReadMask"), 3);
    EXPECT_EQ(Stencil(dim, "_StencilComp"), static_cast<int>(engine::CompareFunction::NotEqual));

    // Out from under every mask, and as a mask's own graphic, it keeps its material.
    dim->transform()->SetParent(canvas->transform(), true);
    Step();
    EXPECT_EQ(dim->canvasRenderer().GetMaterial(), ui::Graphic::defaultGraphicMaterial());
    dim->transform()->SetParent(frame->transform(), true);
    dim->gameObject()->AddComponent<ui::Mask>();
    Step();
    EXPECT_NE(Stencil(dim, "_StencilComp"), static_cast<int>(engine::CompareFunction::NotEqual))
        << "a masking graphic draws the mask's own stencil";
}

} // namespace
} // namespace QX::Vantel::UI::testing
