#include "UiFixture.h"
#include "platform/ui/GuiBehaviour.h"

namespace ui::testing {
namespace {

using engine::Color;
using engine::Rect;

// Draws its texture over the whole screen in black with the configured alpha, as a fade does.
class FadeOverlay : public GuiBehaviour
{
public:
    float alpha = 1.0f;
    engine::Object* texture = nullptr;

protected:
    void OnGUI() override
    {
        Color tint = GUI::color();
        tint.a = alpha;
        GUI::SetColor(tint);
        if (alpha != 0.0f) {
            GUI::DrawTexture(
                Rect(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())),
                texture);
        }
    }
};

class GuiTest : public UiTest
{
};

TEST_F(GuiTest, Pass_RecordsTheDrawsOfEnabledBehaviours_InEnableOrder)
{
    engine::GameObject* textureOwner = engine::GameObject::Create("texture");
    auto* first = engine::GameObject::Create("first")->AddComponent<FadeOverlay>();
    first->alpha = 0.25f;
    first->texture = textureOwner;
    auto* second = engine::GameObject::Create("second")->AddComponent<FadeOverlay>();
    second->texture = textureOwner;
    auto* hidden = engine::GameObject::Create("hidden")->AddComponent<FadeOverlay>();
    hidden->texture = textureOwner;
    hidden->gameObject()->SetActive(false);

    GUI::RunPass();
    const auto& list = GUI::drawList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].position, Rect(0, 0, 800, 600));
    EXPECT_EQ(list[0].texture.get(), textureOwner);
    EXPECT_EQ(list[0].color, Color(1, 1, 1, 0.25f));
    // Each behaviour starts from white, whatever the one before left.
    EXPECT_EQ(list[1].color, Color(1, 1, 1, 1));

    first->alpha = 0.0f;
    second->SetEnabled(false);
    GUI::RunPass();
    EXPECT_TRUE(GUI::drawList().empty());

    engine::Object::DestroyImmediate(first->gameObject());
    second->SetEnabled(true);
    GUI::RunPass();
    EXPECT_EQ(GUI::drawList().size(), 1u);
    // A destroyed texture leaves an empty handle in the record.
    engine::Object::DestroyImmediate(textureOwner);
    EXPECT_EQ(GUI::drawList()[0].texture.get(), nullptr);
}

} // namespace
} // namespace ui::testing
