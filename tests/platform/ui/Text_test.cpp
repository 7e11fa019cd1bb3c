/*
 * Checks how text is measured: which rich-text tags are stripped, how many lines a label breaks
 * into at a given width, and what height and width it then asks for. The first test calls
 * TextLayout directly, while the others put a Text component on a rectangle and read its preferred
 * sizes. Expected values are worked out by hand from the character and line sizes at font size 20.
 */
#include "platform/ui/Text.h"

#include "UiFixture.h"
#include "platform/ui/TextLayout.h"

#include <string>

namespace ui::testing {
namespace {

class TextTest : public UiTest
{
};

TEST_F(TextTest, StripRichText_RemovesOnlyTheTagsTheRendererKnows)
{
    struct Case
    {
        const char* text;
        const char* plain;
    };
    // A complete known tag goes even if nothing closes it, but size=30 without its closing bracket
    // and color without a value stay as text, the latter together with its end tag.
    const Case cases[] = {
        {"<b>Bold</b> and <i>it</i>", "Bold and it"},
        {"<color=#FF0000>red</color><size=40>big</size>", "redbig"},
        {"<material=2>m</material><quad size=20 x=0.1/>!", "m!"},
        {"a < b > c", "a < b > c"},
        {"<u>kept</u> <color>kept</color>", "<u>kept</u> <color>kept</color>"},
        {"<b>unclosed", "unclosed"},
        {"<size=30", "<size=30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextLayout::StripRichText(c.text), c.plain);
    }
}

TEST_F(TextTest, PreferredHeight_CountsWrappedLines)
{
    // At font size 20 a narrow character is 11 units wide, a wide one 20; a line is 23 units tall.
    struct Case
    {
        const char* name;
        std::string text;
        float width;
        HorizontalWrapMode wrap;
        bool richText;
        int lines;
    };
    // At width 100 nine narrow characters fit (99 units), so the 20-letter word needs 9 + 9 + 2,
    // three lines. Five wide ones fill a line exactly, so six need two. Without rich text the tags
    // add 23 characters to the 8 letters, and 31 need four lines.
    const Case cases[] = {
        {"empty", "", 100, HorizontalWrapMode::Wrap, true, 0},
        {"fits on one line", "abc def", 100, HorizontalWrapMode::Wrap, true, 1},
        {"breaks at the space", "abcde fghij", 100, HorizontalWrapMode::Wrap, true, 2},
        {"a long word breaks inside", "abcdefghijklmnopqrst", 100, HorizontalWrapMode::Wrap, true, 3},
        {"new lines always break", "a\nb\n\nc", 100, HorizontalWrapMode::Wrap, true, 4},
        {"overflow does not wrap", "abcde fghij klmno", 100, HorizontalWrapMode::Overflow, true, 1},
        {"wide characters break anywhere", "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C\xE4\xBD\xA0\xE5\xA5\xBD",
         100, HorizontalWrapMode::Wrap, true, 2},
        {"tags take no room", "<color=#00FF00>abcdefgh</color>", 100, HorizontalWrapMode::Wrap, true, 1},
        {"tags are text without rich text", "<color=#00FF00>abcdefgh</color>", 100, HorizontalWrapMode::Wrap, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt =
            MakeRect("label", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {c.width, 30}});
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->SetFontSize(20);
        text->SetText(c.text);
        text->SetHorizontalOverflow(c.wrap);
        text->SetSupportRichText(c.richText);
        EXPECT_NEAR(text->preferredHeight(), TextLayout::Height(c.lines, 20, 1), 1e-3f);
        EXPECT_EQ(text->text(), c.text) << "the text keeps its tags";
        engine::Object::DestroyImmediate(rt->gameObject());
    }
}

TEST_F(TextTest, LineSpacing_AndPreferredWidth)
{
    auto* text = MakeRect("label", nullptr)->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("ab\n<b>abcd</b>\nabc");
    EXPECT_NEAR(text->preferredWidth(), 4 * 11.0f, 1e-3f);
    text->SetLineSpacing(2);
    EXPECT_NEAR(text->preferredHeight(), 23.0f + 2 * 2 * 23.0f, 1e-3f);
    // Width 22 holds two characters, so the lines of 2, 4 and 3 letters become 1 + 2 + 2 = 5. The
    // first is 23 high and the other four add 2 * 23 each, 207 in all.
    EXPECT_NEAR(text->GetPreferredHeight(22), 23.0f + 4 * 2 * 23.0f, 1e-3f);
}

} // namespace
} // namespace ui::testing
