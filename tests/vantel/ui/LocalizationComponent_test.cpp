/*
 * Runs text, mesh text and image localizers against a started engine with a small word table and
 * one picture as content. Make builds an object with an element and its localizer; a loop step
 * starts the localizer, which puts the word for its ID on the element. After that, a change of
 * language or ID must reach the element within the call, so the tests read the result without
 * another step.
 */
#include "vantel/ui/LocalizationComponent.h"

#include "LocalizationFixture.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshText.h"
#include "platform/ui/Text.h"
#include "vantel/ui/ImageLocalizationComponent.h"
#include "vantel/ui/TMProUGUILocalizationComponent.h"
#include "vantel/ui/TextLocalizationComponent.h"

namespace QX::Vantel::testing {
namespace {

using Localization::ImageLocalizationComponent;
using Localization::Language;
using Localization::LocalizationManager;
using Localization::TextLocalizationComponent;
using Localization::TMProUGUILocalizationComponent;

class LocalizationComponentTest : public LocalizationTest
{
protected:
    void SetUp() override
    {
        LocalizationTest::SetUp();
        Settings settings;
        // The words cover different paths: Hello has both languages, Bye has no Portuguese text,
        // Age begins with the mark that switches placeholders on, and Flag names two pictures of
        // which only the English one is stored as content.
        settings.words = {{"Hello", {{"English", "Hello"}, {"Portuguese", "Olá"}}},
                          {"Bye", {{"English", "Bye"}}},
                          {"Age", {{"English", "$Age {Age}"}, {"Portuguese", "$Idade {Age}"}}},
                          {"Flag", {{"English", "flag_en.png"}, {"Portuguese", "flag_missing.png"}}}};
        PutSettings(settings);
        PutContent({{"flag_en.png", PngBytes()}});
        StartEngine();
        LocalizationManager::SetCurrentLanguage(Language::English, false);
    }

    // Encodes a 2 by 2 texture made on the spot; the image test finds that width again in the
    // sprite. The bytes are a copy, so the texture can be destroyed before they are returned.
    static std::string PngBytes()
    {
        engine::Texture2D* texture = engine::Texture2D::Create(2, 2);
        const std::vector<uint8_t> png = texture->EncodeToPNG();
        engine::Object::DestroyImmediate(texture);
        return std::string(png.begin(), png.end());
    }

    // The active flag is set before the components are added, so the localizer of an inactive
    // object does not start in the next step. The ID is filled in after AddComponent has returned,
    // so it can only be read later than that.
    template <class Element, class Localizer> static Localizer* Make(const std::string& id, bool active = true)
    {
        engine::GameObject* go = engine::GameObject::Create("Localized");
        go->SetActive(active);
        go->AddComponent<Element>();
        auto* localizer = go->AddComponent<Localizer>();
        localizer->ID = id;
        return localizer;
    }
};

TEST_F(LocalizationComponentTest, TextElements_StartAndLanguageChanges_ShowTheWordAndKeepTextWithoutOne)
{
    auto* text = Make<ui::Text, TextLocalizationComponent>("Hello");
    auto* rich = Make<ui::MeshText, TMProUGUILocalizationComponent>("Hello");
    auto* bye = Make<ui::Text, TextLocalizationComponent>("Bye");
    auto* hidden = Make<ui::Text, TextLocalizationComponent>("Hello", false);
    engine::Loop::Step(0.02);
    EXPECT_EQ(text->Target()->text(), "Hello") << "localized when it starts";
    EXPECT_EQ(rich->Target()->text(), "Hello");
    EXPECT_EQ(bye->Target()->text(), "Bye");

    LocalizationManager::SetCurrentLanguage(Language::Portuguese, false);
    EXPECT_EQ(text->Target()->text(), "Olá");
    EXPECT_EQ(rich->Target()->text(), "Olá");
    EXPECT_EQ(bye->Target()->text(), "Bye") << "no Portuguese text: the element keeps its text";
    EXPECT_EQ(hidden->Target()->text(), "Olá") << "inactive elements follow too";
}

// "$Age {Age}" loses its leading mark and the token becomes 42, which gives "Age 42"; no step runs
// between the call and the check.
TEST_F(LocalizationComponentTest, ForceChangeID_WithPlaceholder_ShowsTheNewWordAtOnceWithoutTheMark)
{
    LocalizationManager::RegisterPlaceholder("Age", [] { return std::string("42"); });
    auto* text = Make<ui::Text, TextLocalizationComponent>("Hello");
    auto* rich = Make<ui::MeshText, TMProUGUILocalizationComponent>("Hello");
    engine::Loop::Step(0.02);
    text->ForceChangeID("Age");
    rich->ForceChangeID("Age");
    EXPECT_EQ(text->Target()->text(), "Age 42");
    EXPECT_EQ(rich->Target()->text(), "Age 42");
}

TEST_F(LocalizationComponentTest, ImageElement_SpriteFoundOrMissing_SetsTheSpriteOrLeavesTheImage)
{
    auto* flag = Make<ui::Image, ImageLocalizationComponent>("Flag");
    auto* none = Make<ui::Image, ImageLocalizationComponent>("Hello");
    engine::Loop::Step(0.02);
    ui::Image* image = flag->Target();
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->rect().width(), 2.0f);
    EXPECT_EQ(none->Target()->sprite(), nullptr) << "a key that names no content";
    // Kept to show that a failed load leaves the very same sprite in place instead of clearing it.
    engine::Sprite* shown = image->sprite();

    LocalizationManager::SetCurrentLanguage(Language::Portuguese, false);
    EXPECT_EQ(image->sprite(), shown) << "the Portuguese sprite is missing: the image stays";

    engine::Object::DestroyImmediate(flag->gameObject());
    EXPECT_EQ(content::ContentSystem::Main().LoadedAssetCount(), 0u) << "the texture's use is given back";
}

} // namespace
} // namespace QX::Vantel::testing
