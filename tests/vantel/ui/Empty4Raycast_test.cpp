/*
 * Checks that an invisible control still takes part in raycasts: it produces no vertices, yet is
 * hit in front of the image below it.
 */
#include "vantel/ui/Empty4Raycast.h"

#include "InterfaceHelpersFixture.h"

#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using Hits = std::vector<std::string>;
using Empty4RaycastTest = InterfaceTest;

TEST_F(Empty4RaycastTest, CatchesTapsOnWhatLiesBelow_AndDrawsNothing)
{
    MakeEventSystem();
    ui::Canvas* canvas = MakeCanvas("canvas");
    MakeImageAt("below", canvas, 400, 300, 800, 600);
    // Centred on (400, 300) with size 200 x 200, it contains (410, 310) but not (50, 50).
    ui::RectTransform* rect = MakeRect("cover", canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 300}, {200, 200}});
    auto* cover = rect->gameObject()->AddComponent<ui::Empty4Raycast>();
    ui::Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(cover->canvasRenderer().vertices().empty());
    EXPECT_EQ(HitsAt({410, 310}), (Hits{"cover", "below"}));
    EXPECT_EQ(HitsAt({50, 50}), (Hits{"below"}));
}

} // namespace
} // namespace QX::Vantel::UI::testing
