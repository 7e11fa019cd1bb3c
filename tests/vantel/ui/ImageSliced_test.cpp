// The sliced image that crops its corners, the fitter helper that takes a sprite's proportions, and the
// dissolve animation kind that cannot play.

#include "vantel/ui/ImageSliced.h"

#include "UIFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/MeshQuads.h"
#include "vantel/ui/AspectRatioFitterHelper.h"
#include "vantel/ui/DissloveUIAnimation.h"

#include <gtest/gtest.h>

#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using ui::testing::ExpectSlicedGrid;
using ui::testing::MakeBorderedSprite;
using ui::testing::QuadsOf;

// Builds images of a chosen size, each in a canvas of its own, and destroys the sprites and
// textures the tests register through Keep.
class ImageSlicedTest : public UITest
{
protected:
    void TearDown() override
    {
        // Keep adds a sprite before its texture, so they are destroyed in that order, and at once,
        // so that none is left waiting for a later frame.
        for (const engine::Ref<engine::Object>& asset : m_assets) {
            engine::Object::DestroyImmediate(asset.get());
        }
        UITest::TearDown();
    }

    // A sprite and its texture, destroyed when the test ends.
    engine::Sprite* Keep(engine::Sprite* sprite)
    {
        m_assets.emplace_back(sprite);
        m_assets.emplace_back(sprite->texture());
        return sprite;
    }
    engine::Sprite* BorderedSprite()
    {
        // The local reference is only there for MakeBorderedSprite to fill; Keep takes the texture
        // from the sprite again and holds it until TearDown.
        engine::Ref<engine::Texture2D> texture;
        return Keep(MakeBorderedSprite(texture));
    }

    // An image of that size, centred in an overlay canvas.
    template <class I> static I* MakeImage(float width, float height)
    {
        engine::GameObject* root = engine::GameObject::Create("Canvas");
        ui::RectTransform::GetOrAdd(*root);
        root->AddComponent<ui::Canvas>();
        engine::GameObject* go = engine::GameObject::Create("Image");
        go->transform()->SetParent(root->transform(), false);
        ui::RectTransform::GetOrAdd(*go)->SetSizeDelta({width, height});
        return go->AddComponent<I>();
    }

    std::vector<engine::Ref<engine::Object>> m_assets;
};

TEST_F(ImageSlicedTest, NarrowerThanItsBorders_ShrinksThemAndCropsTheCorners)
{
    // The columns are the x positions of the four vertical grid lines, measured from the centre,
    // and us their texture coordinates. At width 200 the borders of 10 and 30 give -100 + 10 = -90
    // and 100 - 30 = 70. At width 20 the factor is 20 / 40 = 0.5, so the borders become 5 and 15
    // and meet at -5. The corners are cropped by the same factor: 0.1 becomes 0.05, and 1 - 0.3
    // becomes 1 - 0.15 = 0.85.
    const struct
    {
        const char* name;
        float width;
        bool fillCenter;
        float columns[4];
        float us[4];
    } cases[] = {
        {"wide: as the engine's sliced image", 200.0f, true, {-100.0f, -90.0f, 70.0f, 100.0f}, {0, 0.1f, 0.7f, 1}},
        {"no centre", 200.0f, false, {-100.0f, -90.0f, 70.0f, 100.0f}, {0, 0.1f, 0.7f, 1}},
        // 20 wide for borders of 10 + 30: both halve, and so does the part of each corner shown.
        {"narrower than its borders", 20.0f, true, {-10.0f, -5.0f, -5.0f, 10.0f}, {0, 0.05f, 0.85f, 1}},
    };
    engine::Sprite* sprite = BorderedSprite();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* image = MakeImage<ImageSliced>(c.width, 150.0f);
        image->SetSprite(sprite);
        image->SetType(ui::Image::Type::Sliced);
        image->SetFillCenter(c.fillCenter);
        Step();
        // The height of 150 has room for the borders of 20 and 40, so the rows stay the same in
        // each case: -75 + 20 = -55 and 75 - 40 = 35.
        const float rows[4] = {-75.0f, -55.0f, 35.0f, 75.0f};
        const float vs[4] = {0.0f, 0.2f, 0.6f, 1.0f};
        ExpectSlicedGrid(image->canvasRenderer(), c.columns, rows, c.us, vs, c.fillCenter);
    }
}

TEST_F(ImageSlicedTest, NotSliced_IsBuiltAsTheEngineBuildsIt)
{
    // The width of 20 would make a sliced image shrink its borders. The type is not set to Sliced
    // here, so that cropping must not take part.
    auto* sliced = MakeImage<ImageSliced>(20.0f, 150.0f);
    auto* plain = MakeImage<ui::Image>(20.0f, 150.0f);
    engine::Sprite* sprite = BorderedSprite();
    for (ui::Image* image : {static_cast<ui::Image*>(sliced), plain}) {
        image->SetSprite(sprite);
    }
    Step();
    EXPECT_EQ(QuadsOf(sliced->canvasRenderer()).size(), 1u);
    // Equal counts are asserted first because the loop indexes both vertex lists with one counter.
    ASSERT_EQ(sliced->canvasRenderer().vertices().size(), plain->canvasRenderer().vertices().size());
    for (std::size_t i = 0; i < plain->canvasRenderer().vertices().size(); ++i) {
        EXPECT_EQ(sliced->canvasRenderer().vertices()[i].position, plain->canvasRenderer().vertices()[i].position);
    }
}

TEST_F(ImageSlicedTest, FitterHelper_GivesTheFitterTheSpritesProportions)
{
    engine::Sprite* wide =
        Keep(engine::Sprite::Create(engine::Texture2D::Create(100, 100), {0.0f, 0.0f, 80.0f, 20.0f}, {0.5f, 0.5f}));
    auto* image = MakeImage<ui::Image>(10.0f, 10.0f);
    image->SetSprite(wide);
    auto* fitter = image->gameObject()->AddComponent<ui::AspectRatioFitter>();
    // Added last, when the sprite and the fitter it works on are already in place.
    image->gameObject()->AddComponent<AspectRatioFitterHelper>();
    Step();
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), 4.0f);
}

TEST_F(ImageSlicedTest, DissolveAnimation_FailsWithNotImplemented)
{
    auto* dissolve = engine::GameObject::Create("View")->AddComponent<DissloveUIAnimation>();
    EXPECT_THROW(dissolve->Play(), base::NotImplementedException);
    // The types are looked up by name, so the registered spelling has to match these strings
    // exactly.
    EXPECT_NE(engine::TypeRegistry::Main().Find("DissloveUIAnimation"), nullptr);
    EXPECT_NE(engine::TypeRegistry::Main().Find("AspectRatioFitterHelper"), nullptr);
}

} // namespace
} // namespace QX::Vantel::UI::testing
