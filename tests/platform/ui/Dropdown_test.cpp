/*
 * Drives a dropdown of three options through value changes and list edits, checking after them
 * that the value, the caption and the notifications agree. The fixture links a caption text to the
 * dropdown and collects what the change listener hears in a vector, which tells silent updates
 * from announced ones.
 */
#include "platform/ui/Dropdown.h"

#include "UiFixture.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace ui::testing {
namespace {

using Texts = std::vector<std::string>;

class DropdownTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        engine::GameObject* root = engine::GameObject::Create("picker");
        dropdown = root->AddComponent<Dropdown>();
        engine::GameObject* label = engine::GameObject::Create("caption");
        label->transform()->SetParent(root->transform());
        dropdown->captionText = label->AddComponent<Text>();
        // Listening starts before the options go in, so a notification raised by AddOptions would
        // show up in the edit test, which expects to hear nothing at all.
        dropdown->onValueChanged().AddListener([this](int32_t value) { heard.push_back(value); });
        dropdown->AddOptions({"a", "b", "c"});
    }

    Dropdown* dropdown = nullptr;
    std::vector<int32_t> heard;
};

TEST_F(DropdownTest, Value_StaysWithinTheOptions_AndIsHeardOnlyWhenItChanges)
{
    struct Case
    {
        int32_t set;
        int32_t kept;
        std::vector<int32_t> heard;
    };
    // The rows share one dropdown, so each starts from the value the row before left. 7 is held to
    // the last index, 2, which is already chosen, so nothing is heard; -1 becomes 0 and the
    // listener gets that 0, not the -1.
    const std::vector<Case> cases{{2, 2, {2}}, {2, 2, {}}, {7, 2, {}}, {-1, 0, {0}}, {1, 1, {1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        heard.clear();
        dropdown->SetValue(c.set);
        EXPECT_EQ(dropdown->value(), c.kept);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(dropdown->captionText->text(), dropdown->options()[static_cast<std::size_t>(c.kept)]);
    }
}

TEST_F(DropdownTest, EditingOptions_KeepsTheValueWithinThem_AndTheCaptionOnTheChosenText)
{
    dropdown->SetValueWithoutNotify(2);
    // The chosen option is the one removed: index 2 no longer exists, so the value drops to 1 and
    // the caption to "b".
    dropdown->RemoveOption(2);
    EXPECT_EQ(dropdown->options(), (Texts{"a", "b"}));
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->captionText->text(), "b");
    dropdown->InsertOption(0, "z");
    // An insert index past the end appends, while the out-of-range edit and removal below change
    // nothing.
    dropdown->InsertOption(9, "end");
    dropdown->SetOptionText(1, "A");
    dropdown->SetOptionText(9, "ignored");
    dropdown->RemoveOption(-1);
    EXPECT_EQ(dropdown->options(), (Texts{"z", "A", "b", "end"}));
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText->text(), "");
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace ui::testing
