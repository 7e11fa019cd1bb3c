#include "vantel/ui/SafeArea.h"

#include "InterfaceHelpersFixture.h"
#include "platform/engine/Screen.h"

namespace QX::Vantel::UI::testing {
namespace {

using engine::Rect;
using engine::Vector2;

class SafeAreaTest : public InterfaceTest
{
protected:
    // A full-screen panel with the safe-area component, on a 1000 x 2000 portrait screen.
    SafeArea* MakePanel(bool conformX, bool conformY)
    {
        engine::Screen::SetResolution(1000, 2000);
        ui::Canvas* canvas = MakeCanvas("canvas");
        ui::RectTransform* panel = MakeRect("panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        panel->gameObject()->SetActive(false);
        auto* area = panel->gameObject()->AddComponent<SafeArea>();
        area->ConformX = conformX;
        area->ConformY = conformY;
        panel->gameObject()->SetActive(true);
        return area;
    }
};

TEST_F(SafeAreaTest, Anchors_FollowTheSafeAreaOnTheConformingAxes)
{
    struct Case
    {
        const char* name;
        bool conformX;
        bool conformY;
        Vector2 anchorMin;
        Vector2 anchorMax;
    };
    // A notch of 100 pixels at the top and 50-pixel rounded sides.
    const Case cases[] = {
        {"both axes", true, true, {0.05f, 0}, {0.95f, 0.95f}},
        {"full width, below the notch", false, true, {0, 0}, {1, 0.95f}},
        {"full height", true, false, {0.05f, 0}, {0.95f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SafeArea* area = MakePanel(c.conformX, c.conformY);
        engine::Screen::SetSafeArea(Rect(50, 0, 900, 1900));
        Step();
        ExpectNear(area->Panel()->anchorMin(), c.anchorMin, 1e-5f);
        ExpectNear(area->Panel()->anchorMax(), c.anchorMax, 1e-5f);
        EXPECT_EQ(area->LastSafeArea, Rect(50, 0, 900, 1900));
        engine::Object::DestroyImmediate(area->gameObject()->transform()->parent()->gameObject());
    }
}

TEST_F(SafeAreaTest, WakingAppliesTheArea_AndChangesApplyOnTheNextFrame)
{
    SafeArea* area = MakePanel(true, true);
    ExpectNear(area->Panel()->anchorMin(), {0, 0});
    ExpectNear(area->Panel()->anchorMax(), {1, 1});
    EXPECT_EQ(area->LastScreenSize, engine::Vector2Int(1000, 2000));

    // Turned to landscape: the screen's size and orientation change with the area.
    engine::Screen::SetResolution(2000, 1000);
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    engine::Screen::SetSafeArea(Rect(100, 0, 1800, 1000));
    Step();
    ExpectNear(area->Panel()->anchorMin(), {0.05f, 0});
    ExpectNear(area->Panel()->anchorMax(), {0.95f, 1});
    EXPECT_EQ(area->LastOrientation, engine::ScreenOrientation::LandscapeLeft);
}

TEST_F(SafeAreaTest, AnAreaThatDoesNotFit_LeavesTheAnchors)
{
    SafeArea* area = MakePanel(true, true);
    engine::Screen::SetSafeArea(Rect(-10, 0, 1000, 2000));
    Step();
    ExpectNear(area->Panel()->anchorMin(), {0, 0});
    ExpectNear(area->Panel()->anchorMax(), {1, 1});
}

TEST_F(SafeAreaTest, AnObjectWithoutARectangle_IsDestroyed)
{
    engine::GameObject* go = engine::GameObject::Create("plain");
    go->AddComponent<SafeArea>();
    const engine::Ref<engine::GameObject> ref(go);
    Step();
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace QX::Vantel::UI::testing
