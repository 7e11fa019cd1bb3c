/*
 * Measures root canvases against an 800 by 600 screen, then checks how a resolution change travels
 * to stretched children and how root status follows the enabled canvases above. Layout is brought
 * up to date with ForceUpdateCanvases instead of by stepping frames.
 */
#include "UiFixture.h"
#include "platform/ui/UIBehaviour.h"

namespace ui::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

class SizeProbe : public UIBehaviour
{
public:
    int changes = 0;

protected:
    void OnRectTransformDimensionsChange() override { ++changes; }
};

class CanvasTest : public UiTest
{
};

TEST_F(CanvasTest, RootCanvas_CoversTheScreenInPixels)
{
    struct Case
    {
        float scaleFactor;
        Vector2 size;
    };
    // Each size is the screen divided by the scale factor: 800 / 2 = 400, 600 / 0.5 = 1200. Size
    // times scale is 800 by 600 in all three rows, so one pair of world corners serves them all.
    const Case cases[] = {{1.0f, {800, 600}}, {2.0f, {400, 300}}, {0.5f, {1600, 1200}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleFactor);
        Canvas* canvas = MakeCanvas("canvas");
        canvas->SetScaleFactor(c.scaleFactor);
        auto* rt = canvas->GetComponent<RectTransform>();
        ExpectNear(rt->rect().size(), c.size);
        const auto corners = rt->GetWorldCorners();
        ExpectNear(corners[0], Vector3(0, 0, 0));
        ExpectNear(corners[2], Vector3(800, 600, 0));
        engine::Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(CanvasTest, ScreenChange_RefitsRootsAndTheirStretchedChildren)
{
    Canvas* canvas = MakeCanvas("canvas");
    // Anchored to the whole parent and 40 smaller on each axis, so a centred margin of 20 per side
    // remains: 1024 - 40 = 984 and 768 - 40 = 728.
    RectTransform* panel = MakeRect("panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}});
    auto* probe = panel->gameObject()->AddComponent<SizeProbe>();

    engine::Screen::SetResolution(1024, 768);
    Canvas::ForceUpdateCanvases();

    ExpectNear(panel->rect().size(), {984, 728});
    ExpectNear(panel->GetWorldCorners()[0], Vector3(20, 20, 0));
    EXPECT_EQ(probe->changes, 1);
    // Nothing changed since the last update, so the callback must not fire again.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(probe->changes, 1);
}

TEST_F(CanvasTest, NestedCanvas_IsRootOnlyWhileNoEnabledCanvasIsAbove)
{
    Canvas* outer = MakeCanvas("outer");
    RectTransform* holder = MakeRect("holder", outer, {});
    auto* inner = holder->gameObject()->AddComponent<Canvas>();

    EXPECT_TRUE(outer->isRootCanvas());
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), outer);
    EXPECT_FALSE(inner->isSortingRoot());
    inner->SetOverrideSorting(true);
    EXPECT_TRUE(inner->isSortingRoot());

    outer->SetEnabled(false);
    EXPECT_TRUE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), inner);
    // As a root it now covers the screen.
    Canvas::ForceUpdateCanvases();
    ExpectNear(holder->GetWorldCorners()[2], Vector3(800, 600, 0));
}

} // namespace
} // namespace ui::testing
