/*
 * Checks that UI components can be cloned and created through their type registration. One test
 * duplicates a small panel and compares the copy's fields with the values set on the source; the
 * other looks types and an enum up by string. Neither test calls RegisterTypes before its first
 * lookup, so the types have to be registered by the time a test body runs.
 */
#include "UiFixture.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ui::testing {
namespace {

class RegisterTypesTest : public UiTest
{
};

TEST_F(RegisterTypesTest, Clone_CopiesSerializedFields_AndRelinksReferencesIntoTheCopy)
{
    Canvas* canvas = MakeCanvas("canvas");
    RectTransform* root = MakeRect("panel", canvas, {{0, 0}, {1, 0.5f}, {0.25f, 0.75f}, {0, 0}, {-10, 40}});
    auto* text = MakeRect("label", root)->gameObject()->AddComponent<Text>();
    text->SetText("<b>Hi</b>");
    text->SetFontSize(31);
    text->SetAlignment(TextAnchor::LowerRight);
    auto* slider = root->gameObject()->AddComponent<Slider>();
    RectTransform* fill = MakeRect("fill", root);
    slider->SetFillRect(fill);
    slider->SetDirection(Slider::Direction::TopToBottom);
    // SetValue clamps to the slider's range, so the maximum is set to 4 before the value becomes
    // 3.
    slider->SetMaxValue(4);
    slider->SetValue(3);

    RectTransform* copy = engine::Object::Instantiate(root, canvas->transform());
    ASSERT_NE(copy, nullptr);
    ExpectNear(copy->anchorMax(), {1, 0.5f});
    ExpectNear(copy->pivot(), {0.25f, 0.75f});
    ExpectNear(copy->sizeDelta(), {-10, 40});
    auto* copiedText = copy->transform()->Find("label")->GetComponent<Text>();
    EXPECT_EQ(copiedText->text(), "<b>Hi</b>");
    EXPECT_EQ(copiedText->fontSize(), 31);
    EXPECT_EQ(copiedText->alignment(), TextAnchor::LowerRight);
    auto* copiedSlider = copy->GetComponent<Slider>();
    EXPECT_EQ(copiedSlider->value(), 3.0f);
    EXPECT_EQ(copiedSlider->direction(), Slider::Direction::TopToBottom);
    // This compares pointers: the copied slider must refer to the fill child under the copy. A
    // reference copied as it stood would still point at the source's fill, and the value checks
    // above would not show it.
    EXPECT_EQ(copiedSlider->fillRect(), copy->transform()->Find("fill")->GetComponent<RectTransform>());
}

TEST_F(RegisterTypesTest, TypesAndEnums_AreFoundByName)
{
    const engine::TypeRegistry& registry = engine::TypeRegistry::Main();
    for (const char* name :
         {"ui.RectTransform", "ui.Canvas", "ui.CanvasGroup", "ui.Image", "ui.RawImage", "ui.Text", "ui.Button",
          "ui.Toggle", "ui.Slider", "ui.ScrollRect", "ui.GraphicRaycaster", "ui.EventSystem"}) {
        SCOPED_TRACE(name);
        const engine::TypeInfo* type = registry.Find(name);
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(type->CanCreate());
    }
    const engine::EnumInfo* movement = registry.FindEnum("ui.ScrollRect.MovementType");
    ASSERT_NE(movement, nullptr);
    int64_t value = -1;
    EXPECT_TRUE(movement->TryGetValue("Clamped", value));
    EXPECT_EQ(value, static_cast<int64_t>(ScrollRect::MovementType::Clamped));

    // Adding by name works like AddComponent<T>.
    engine::GameObject* go = engine::GameObject::Create("by name");
    // Here the bare class name is enough, while the registry lookups above use the name with its
    // ui prefix.
    EXPECT_NE(dynamic_cast<ScrollRect*>(go->AddComponent("ScrollRect")), nullptr);
    RegisterTypes(engine::TypeRegistry::Main()); // a second call changes nothing
}

} // namespace
} // namespace ui::testing
