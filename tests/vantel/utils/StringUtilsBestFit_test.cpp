/*
 * Checks the helper that sizes a UI text's rectangle to its content. A test builds a label with a
 * fixed width and a deliberately wrong height, works out the expected height from the text's own
 * preferred height, then fits the label twice. The engine loop is reset around every test, so
 * labels do not carry over.
 */
#include "vantel/utils/StringUtils.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/RegisterTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterTypes.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class StringUtilsBestFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Loop::Reset();
        // The engine and UI types are registered before any test creates a RectTransform or a
        // Text.
        engine::RegisterTypes(engine::TypeRegistry::Main());
        ui::RegisterTypes(engine::TypeRegistry::Main());
    }
    void TearDown() override { engine::Loop::Reset(); }

    // A text in a rectangle of the given size, anchored at one point so that the size delta is the size.
    ui::Text* MakeText(const std::string& content, int32_t fontSize, engine::Vector2 size)
    {
        engine::GameObject* go = engine::GameObject::Create<ui::RectTransform>("label");
        auto* rect = static_cast<ui::RectTransform*>(go->transform());
        rect->SetSizeDelta(size);
        ui::Text* text = go->AddComponent<ui::Text>();
        text->SetText(content);
        text->SetFontSize(fontSize);
        return text;
    }
};

TEST_F(StringUtilsBestFitTest, BestFitHeight_SetsPreferredHeightPlusHalfTheFontSizeAndKeepsTheWidth)
{
    struct Case
    {
        const char* text;
        int32_t fontSize;
    } cases[] = {{"one line", 20}, {"first\nsecond\nthird", 21}, {"", 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The height of 10 is only a starting value that the fit must replace; the width of 240
        // decides where lines wrap and must survive.
        ui::Text* text = MakeText(c.text, c.fontSize, {240.0f, 10.0f});
        auto* rect = static_cast<ui::RectTransform*>(text->transform());
        // Half the font size is an integer division: 21 adds 10 and 15 adds 7, not 7.5. The
        // current height does not enter the sum, which is why a second fit changes nothing.
        const float expected = text->GetPreferredHeight(240.0f) + static_cast<float>(c.fontSize / 2);

        QX::Vantel::StringUtils::BestFitHeight(text);
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, 240.0f);
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, expected);

        // A fitted text stays as it is.
        QX::Vantel::StringUtils::BestFitHeight(text);
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, expected);
    }
}

TEST_F(StringUtilsBestFitTest, BestFitHeight_NullText_Throws)
{
    EXPECT_THROW(QX::Vantel::StringUtils::BestFitHeight(nullptr), base::ArgumentNullException);
}

} // namespace
