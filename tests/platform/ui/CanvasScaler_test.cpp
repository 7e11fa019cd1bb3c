/*
 * Checks how a canvas gets its scale and size from the screen or a camera, and in which order
 * raycasts report the images on several canvases. The scaler tests change the screen or a setting
 * and read the canvas straight away, as the new scale applies without a frame. The raycast tests
 * step one frame after building their scene and then query the event system directly with a screen
 * position.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/engine/Screen.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SortingLayer.h"
#include "platform/ui/PointerEventData.h"
#include "tests/platform/ui/UiFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace ui::testing {

class CanvasScaling : public UiTest
{
};

TEST_F(CanvasScaling, ScaleWithScreenSize_LaysTheCanvasOutInReferenceUnits)
{
    // The factors follow from a reference size of 720 by 1280: 360 / 720 = 0.5 and 1440 / 720 = 2
    // by width, 1280 / 1280 = 1 by height. Expand takes the smaller of the two ratios and Shrink
    // the larger, whatever the match value is.
    const struct
    {
        const char* name;
        int width;
        int height;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float factor;
    } cases[] = {
        {"same shape, by width", 360, 640, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 0.5f},
        {"wider, by width", 1440, 1280, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.0f},
        {"wider, by height", 1440, 1280, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},
        // Half way on the logarithmic scale between 2 and 1: the square root of 2.
        {"wider, blended", 1440, 1280, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.41421356f},
        {"expand", 1440, 1280, CanvasScaler::ScreenMatchMode::Expand, 0.0f, 1.0f},
        {"shrink", 1440, 1280, CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetResolution(c.width, c.height);
        Canvas* canvas = MakeCanvas("canvas");
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
        const engine::Rect rect = canvas->GetComponent<RectTransform>()->rect();
        // The canvas is measured in its own units, pixels divided by the factor: 1440 pixels at a
        // factor of 2 are 720 units wide, and at a factor of 1 they are 1440.
        EXPECT_NEAR(rect.width(), static_cast<float>(c.width) / c.factor, 0.01f);
        engine::Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(CanvasScaling, OtherModes_AndDisabling)
{
    Canvas* canvas = MakeCanvas("canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(3.0f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3.0f);
    engine::Screen::SetDpi(288.0f);
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPhysicalSize);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 4.0f) << "288 dpi over 72 points an inch";
    // This mode also changes the reference pixels per unit: 100 * 72 / 96 = 75.
    EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), 100.0f * 72.0f / 96.0f);
    // A disabled scaler gives up its hold on the canvas, whose factor goes back to 1 instead of
    // staying at 4.
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    // The dpi belongs to the screen and not to this canvas, so the 288 is cleared here.
    engine::Screen::SetDpi(0.0f);
}

TEST_F(CanvasScaling, SortingLayers_OrderCanvasesBeforeTheirSortingOrder)
{
    // The list runs from back to front. The sorting orders below run the opposite way, -100 for
    // the front canvas and 100 for the back one, so sorting by order alone would turn the result
    // round.
    engine::SortingLayer::SetLayers({"Back", "Default", "Front"});
    Canvas* front = MakeCanvas("front", -100);
    front->SetSortingLayerName("Front");
    Canvas* plain = MakeCanvas("plain", 50);
    Canvas* back = MakeCanvas("back", 100);
    back->SetSortingLayerName("Back");
    for (Canvas* canvas : {front, plain, back}) {
        // All three images cover the same point, so only the order of their canvases can decide
        // the order of the hits.
        MakeImageAt(canvas->name() + " image", canvas, 400, 300, 50, 50);
    }
    EventSystem* system = MakeEventSystem();
    Step();
    PointerEventData data;
    data.position = {400.0f, 300.0f};
    std::vector<RaycastResult> hits;
    system->RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name(), "front image");
    EXPECT_EQ(hits[1].gameObject->name(), "plain image");
    EXPECT_EQ(hits[2].gameObject->name(), "back image");
    // Layer values count from "Default", so the layer listed just before it is -1.
    EXPECT_EQ(back->sortingLayerValue(), -1);
    EXPECT_EQ(front->sortingLayerID(), engine::SortingLayer::NameToID("Front"));
}

TEST_F(CanvasScaling, CameraCanvas_FillsItsCameraView_AndRaycastsThroughIt)
{
    auto* cameraObject = engine::GameObject::Create("camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Half the height of the view in world units, so the view is 6 high and, from the corners
    // expected below, 8 wide.
    camera->SetOrthographicSize(3.0f);
    cameraObject->transform()->SetPosition({10.0f, 0.0f, -50.0f});
    Canvas* canvas = MakeCanvas("canvas", 0, RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(20.0f);
    Image* image = MakeImageAt("image", canvas, 600, 150, 100, 100);
    EventSystem* system = MakeEventSystem();
    Step();
    // 600 screen pixels high make 6 world units at the plane, 20 in front of the camera.
    const auto corners = canvas->GetComponent<RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 are opposite ones, lower left and upper right. The canvas centres on the
    // camera's x of 10, and its plane lies at z = -50 + 20 = -30.
    ExpectNear(corners[0], {10.0f - 4.0f, -3.0f, -30.0f});
    ExpectNear(corners[2], {10.0f + 4.0f, 3.0f, -30.0f});
    PointerEventData data;
    // Lies 20 pixels from the image's position on both axes, well within its size of 100. The
    // later point at x = 500 is a whole image width away and misses.
    data.position = {620.0f, 130.0f};
    std::vector<RaycastResult> hits;
    system->RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), image->gameObject());
    EXPECT_NEAR(hits[0].distance, 20.0f, 0.5f) << "from the near plane to the canvas";
    data.position = {500.0f, 130.0f};
    // The list still holds the earlier hit, so it comes back empty only because RaycastAll clears
    // it first.
    system->RaycastAll(data, hits);
    EXPECT_TRUE(hits.empty());
}

} // namespace ui::testing
