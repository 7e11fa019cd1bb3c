#include "vantel/ui/AlphaRaycaster.h"

#include "InterfaceHelpersFixture.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "vantel/ui/AlphaCheck.h"

#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using engine::Color;
using engine::Vector2;
using Hits = std::vector<std::string>;

// A round button: a 100 x 100 image at the screen's centre showing a 4 x 4 picture whose corners are clear
// and whose middle is opaque, over a full-screen image "below".
//   y 3:  clear  opaque opaque edge
//   y 2:  opaque opaque opaque opaque
//   y 1:  opaque opaque opaque opaque
//   y 0:  clear  opaque opaque clear
// "edge" has the alpha kEdgeAlpha. Pixel x covers screen x 350 + 25x to 375 + 25x (y likewise from 250).
class AlphaRaycasterTest : public InterfaceTest
{
protected:
    static constexpr float kEdgeAlpha = 153.0f / 255.0f;

    void SetUp() override
    {
        InterfaceTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas("canvas");
        MakeImageAt("below", canvas, 400, 300, 800, 600);
        texture = engine::Texture2D::Create(4, 4);
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 4; ++y) {
                texture->SetPixel(x, y, Color(1, 1, 1, 1));
            }
        }
        texture->SetPixel(0, 0, Color(1, 1, 1, 0));
        texture->SetPixel(3, 0, Color(1, 1, 1, 0));
        texture->SetPixel(0, 3, Color(1, 1, 1, 0));
        texture->SetPixel(3, 3, Color(1, 1, 1, kEdgeAlpha));
        texture->Apply();
        sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
        button = MakeImageAt("button", canvas, 400, 300, 100, 100);
        button->SetSprite(sprite);
    }

    void TearDown() override
    {
        engine::Object::DestroyImmediate(sprite);
        engine::Object::DestroyImmediate(texture);
        InterfaceTest::TearDown();
    }

    AlphaRaycaster* Replace()
    {
        auto* raycaster = canvas->gameObject()->AddComponent<AlphaRaycaster>();
        Step();
        return raycaster;
    }

    ui::Canvas* canvas = nullptr;
    engine::Texture2D* texture = nullptr;
    engine::Sprite* sprite = nullptr;
    ui::Image* button = nullptr;
};

const Vector2 kMiddle{410, 310};
const Vector2 kClearCorner{360, 260};
const Vector2 kEdge{440, 340};

TEST_F(AlphaRaycasterTest, Enabling_ReplacesTheOtherGraphicRaycaster)
{
    AlphaRaycaster* raycaster = Replace();
    const std::vector<ui::GraphicRaycaster*> left = canvas->gameObject()->GetComponents<ui::GraphicRaycaster>();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], raycaster);
}

TEST_F(AlphaRaycasterTest, HitsOnPixelsBelowTheThreshold_FallThrough)
{
    struct Case
    {
        const char* name;
        Vector2 point;
        float threshold;
        bool includeMaterialAlpha;
        float imageAlpha;
        Hits hits;
    };
    const Hits through{"below"};
    const Hits onButton{"button", "below"};
    const Case cases[] = {
        {"opaque middle", kMiddle, 0.9f, false, 1.0f, onButton},
        {"clear corner", kClearCorner, 0.9f, false, 1.0f, through},
        {"alpha exactly the threshold counts", kEdge, kEdgeAlpha, false, 1.0f, onButton},
        {"alpha just below the threshold", kEdge, kEdgeAlpha + 0.001f, false, 1.0f, through},
        {"image alpha ignored by default", kMiddle, 0.9f, false, 0.5f, onButton},
        {"image alpha included", kMiddle, 0.9f, true, 0.5f, through},
    };
    AlphaRaycaster* raycaster = Replace();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raycaster->AlphaThreshold = c.threshold;
        raycaster->IncludeMaterialAlpha = c.includeMaterialAlpha;
        button->SetColor(Color(1, 1, 1, c.imageAlpha));
        EXPECT_EQ(HitsAt(c.point), c.hits);
    }
}

TEST_F(AlphaRaycasterTest, SelectiveMode_TestsOnlyImagesWithAnAlphaCheck_UnderTheCheckSettings)
{
    AlphaRaycaster* raycaster = Replace();
    raycaster->SelectiveMode = true;
    EXPECT_EQ(HitsAt(kClearCorner), (Hits{"button", "below"}));

    auto* check = button->gameObject()->AddComponent<AlphaCheck>();
    EXPECT_EQ(HitsAt(kClearCorner), (Hits{"below"}));
    // The check's own threshold, not the raycaster's.
    raycaster->AlphaThreshold = 0.0f;
    check->AlphaThreshold = 1.0f;
    EXPECT_EQ(HitsAt(kEdge), (Hits{"below"}));
    check->AlphaThreshold = 0.5f;
    EXPECT_EQ(HitsAt(kEdge), (Hits{"button", "below"}));
}

TEST_F(AlphaRaycasterTest, PixelsThatCannotBeRead_KeepTheHit)
{
    AlphaRaycaster* raycaster = Replace();
    struct Case
    {
        const char* name;
        Vector2 point;
    };
    // With the pivot at the bottom left, the right and top halves of the image map past the sprite's
    // rectangle (the formula takes the pivot to be the centre).
    ui::RectTransform* rect = static_cast<ui::RectTransform*>(button->transform());
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({350, 250});
    Step();
    EXPECT_EQ(HitsAt({440, 340}), (Hits{"button", "below"})) << "outside the sprite's rectangle";

    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({400, 300});
    texture->Apply(false, true);
    Step();
    EXPECT_EQ(HitsAt(kClearCorner), (Hits{"button", "below"})) << "unreadable texture";
    button->SetSprite(nullptr);
    EXPECT_EQ(HitsAt(kClearCorner), (Hits{"button", "below"})) << "no sprite";
    (void)raycaster;
}

TEST_F(AlphaRaycasterTest, AnAlphaCheck_PutsASelectiveRaycasterOnTheNearestCanvas)
{
    auto* check = button->gameObject()->AddComponent<AlphaCheck>();
    (void)check;
    const std::vector<ui::GraphicRaycaster*> raycasters = canvas->gameObject()->GetComponents<ui::GraphicRaycaster>();
    ASSERT_EQ(raycasters.size(), 1u);
    auto* alpha = dynamic_cast<AlphaRaycaster*>(raycasters[0]);
    ASSERT_NE(alpha, nullptr);
    EXPECT_TRUE(alpha->SelectiveMode);
    Step();
    EXPECT_EQ(HitsAt(kClearCorner), (Hits{"below"}));

    // A second check finds the raycaster already in place.
    MakeImageAt("other", canvas, 100, 100, 50, 50)->gameObject()->AddComponent<AlphaCheck>();
    EXPECT_EQ(canvas->gameObject()->GetComponents<ui::GraphicRaycaster>().size(), 1u);
}

} // namespace
} // namespace QX::Vantel::UI::testing
