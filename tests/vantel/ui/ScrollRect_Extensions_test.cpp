#include "vantel/ui/ScrollRect_Extensions.h"

#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "tests/platform/ui/UiFixture.h"
#include "vantel/ui/LayoutGroupDot.h"
#include "vantel/ui/LayoutGroupSelect.h"
#include "vantel/ui/ScrollViewIndexTools.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vector2;

// Frames of 1/64 s: the default glide (1 / 8 s) takes exactly 8 of them.
constexpr double kFrame = 1.0 / 64.0;

TEST(ScrollViewIndexTools, Position_GivesTheItemUnderIt_AndReportsChanges)
{
    ScrollViewIndexTools tools;
    std::vector<int32_t> reported;
    tools.OnValueChange = [&reported](int32_t index) { reported.push_back(index); };
    // Without a count nothing is reported.
    tools.OnGroupChange({0.9f, 0.0f});
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(tools.Index(), 0);

    tools.Init(5, ScrolType::HorizontalType);
    struct Case
    {
        float x;
        int32_t index;
    };
    const Case cases[] = {{-0.1f, 0}, {0.19f, 0}, {0.2f, 1}, {0.55f, 2}, {0.79f, 3}, {0.8f, 4}, {1.3f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        tools.OnGroupChange({c.x, 0.7f});
        EXPECT_EQ(tools.Index(), c.index);
    }
    EXPECT_EQ(reported, (std::vector<int32_t>{1, 2, 3, 4}));

    tools.Init(2, ScrolType::VerticalType);
    tools.OnGroupChange({0.0f, 0.2f});
    EXPECT_EQ(tools.Index(), 0);
}

class SnappingListTest : public ui::testing::UiTest
{
protected:
    // A 100 x 100 view onto a horizontal strip of `count` items 100 wide: normalized x = item / (count - 1).
    void SetUp() override
    {
        UiTest::SetUp();
        canvas = MakeCanvas("canvas");
        ui::RectTransform* view =
            MakeRect("view", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
        content = MakeRect("content", view, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {500, 100}});
        SetItems(5);
        list = view->gameObject()->AddComponent<ScrollRect_Extensions>();
        list->isAnchor = true;
        list->SetContent(content);
        list->SetVertical(false);
        Step(1, kFrame);
    }

    void SetItems(int count)
    {
        while (content->childCount() > count) {
            engine::GameObject::DestroyImmediate(content->GetChild(content->childCount() - 1)->gameObject());
        }
        while (content->childCount() < count) {
            MakeRect("item" + std::to_string(content->childCount()), content);
        }
        content->SetSizeDelta({100.0f * static_cast<float>(std::max(count, 1)), 100.0f});
    }

    float x() { return list->horizontalNormalizedPosition(); }

    // Puts the strip at x and lets the list hear of it.
    void ScrollTo(float value)
    {
        list->SetHorizontalNormalizedPosition(value);
        Step(1, kFrame);
    }

    void EndDrag()
    {
        ui::PointerEventData data;
        list->OnEndDrag(data);
    }

    ui::Canvas* canvas = nullptr;
    ui::RectTransform* content = nullptr;
    ScrollRect_Extensions* list = nullptr;
};

TEST_F(SnappingListTest, ReleaseBetweenItems_GlidesOntoTheItemUnderThePosition)
{
    list->OnUpdate();
    Step(8, kFrame);
    ScrollTo(0.55f);
    EXPECT_EQ(list->Index(), 2);
    EndDrag();
    Step(7, kFrame);
    EXPECT_TRUE(list->isGliding());
    EXPECT_NEAR(x(), 0.55f - 0.05f * 7.0f / 8.0f, 1e-4f);
    Step(1, kFrame);
    EXPECT_FALSE(list->isGliding());
    EXPECT_NEAR(x(), 0.5f, 1e-4f);
}

TEST_F(SnappingListTest, SetIndexDuringAGlide_RunsAFullGlideFromWhereTheListIs)
{
    list->OnUpdate();
    list->SetIndex(4);
    Step(4, kFrame);
    EXPECT_NEAR(x(), 0.5f, 1e-4f);
    list->SetIndex(0);
    Step(4, kFrame);
    EXPECT_TRUE(list->isGliding());
    EXPECT_NEAR(x(), 0.25f, 1e-4f);
    Step(4, kFrame);
    EXPECT_FALSE(list->isGliding());
    EXPECT_NEAR(x(), 0.0f, 1e-4f);
}

TEST_F(SnappingListTest, FewerThanTwoItemsOrNoSnapping_StayAtTheStart)
{
    SetItems(1);
    list->OnUpdate();
    Step(8, kFrame);
    EXPECT_FALSE(std::isnan(content->anchoredPosition().x));
    EXPECT_EQ(list->Index(), 0);

    // A list made without snapping has no tracker: its index reads 0 and a release does not glide.
    ui::RectTransform* view = MakeRect("plain", canvas);
    auto* plain = view->gameObject()->AddComponent<ScrollRect_Extensions>();
    plain->SetContent(MakeRect("strip", view));
    Step(1, kFrame);
    plain->OnUpdate();
    ui::PointerEventData data;
    plain->OnEndDrag(data);
    EXPECT_EQ(plain->scrollViewTools(), nullptr);
    EXPECT_EQ(plain->Index(), 0);
    EXPECT_FALSE(plain->isGliding());
}

TEST_F(SnappingListTest, SelectButton_MovesOneItem_WrappingOnlyWhenLooping)
{
    list->OnUpdate();
    Step(8, kFrame);
    struct Case
    {
        const char* name;
        LayoutGroupSelectType type;
        bool loop;
        int32_t from;
        int32_t to;
    };
    const Case cases[] = {
        {"next", LayoutGroupSelectType::Next, true, 1, 2},
        {"last", LayoutGroupSelectType::Last, false, 3, 2},
        {"looping next on the last item", LayoutGroupSelectType::Next, true, 4, 0},
        {"looping last on the first item", LayoutGroupSelectType::Last, true, 0, 4},
        {"next on the last item without looping", LayoutGroupSelectType::Next, false, 4, 4},
        {"last on the first item without looping", LayoutGroupSelectType::Last, false, 0, 0},
    };
    auto* button = MakeRect("button", canvas)->gameObject()->AddComponent<ui::Button>();
    auto* select = button->gameObject()->AddComponent<LayoutGroupSelect>();
    select->m_scrollRect = list;
    select->m_button = button;
    Step(1, kFrame);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        select->m_selectType = c.type;
        select->m_loopSelect = c.loop;
        ScrollTo(static_cast<float>(c.from) / 4.0f);
        ASSERT_EQ(list->Index(), c.from);
        button->onClick().Invoke();
        EXPECT_EQ(select->Selected(), c.to);
        Step(8, kFrame);
        EXPECT_NEAR(x(), static_cast<float>(c.to) / 4.0f, 1e-4f);
    }
}

class PageDotsTest : public SnappingListTest
{
protected:
    void SetUp() override
    {
        SnappingListTest::SetUp();
        texture = engine::Texture2D::Create(4, 4);
        current = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
        plain = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f});
        ui::RectTransform* row = MakeRect("dots", canvas);
        dotTemplate = MakeRect("dot", canvas)->gameObject();
        dotTemplate->AddComponent<ui::Image>();
        dots = row->gameObject()->AddComponent<LayoutGroupDot>();
        dots->m_itemDotGroup = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
        dots->m_itemDot = dotTemplate;
        dots->m_showItemGroup = content->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
        dots->m_showItemScroll = list;
        dots->m_cureentSprite = current;
        dots->m_defaultSprite = plain;
    }

    void TearDown() override
    {
        engine::Object::DestroyImmediate(current);
        engine::Object::DestroyImmediate(plain);
        engine::Object::DestroyImmediate(texture);
        SnappingListTest::TearDown();
    }

    // "*" for the current picture, "." for the plain one, per dot.
    std::string Pictures() const
    {
        std::string shown;
        for (const engine::Ref<ui::Image>& dot : dots->ItemDots()) {
            shown += dot->sprite() == current ? '*' : dot->sprite() == plain ? '.' : '?';
        }
        return shown;
    }

    engine::Texture2D* texture = nullptr;
    engine::Sprite* current = nullptr;
    engine::Sprite* plain = nullptr;
    engine::GameObject* dotTemplate = nullptr;
    LayoutGroupDot* dots = nullptr;
};

TEST_F(PageDotsTest, Dots_FollowTheItemsAndTheScrollPosition)
{
    dots->m_BindItemGroupChange = true;
    Step(1, kFrame);
    SetItems(3);
    dots->OnUpdate();
    list->OnUpdate();
    EXPECT_EQ(Pictures(), "*..");
    Step(8, kFrame);
    ScrollTo(1.0f);
    EXPECT_EQ(Pictures(), "..*");

    SetItems(5);
    dots->OnUpdate();
    list->OnUpdate();
    EXPECT_EQ(Pictures(), "*....");
    EXPECT_EQ(dots->Items(), 5);
    Step(8, kFrame);
    EXPECT_NEAR(x(), 0.0f, 1e-4f);

    SetItems(2);
    dots->OnUpdate();
    Step(1, kFrame);
    EXPECT_EQ(Pictures(), "*.");
    EXPECT_EQ(dots->m_itemDotGroup->transform()->childCount(), 2);
}

TEST_F(PageDotsTest, DotsWithoutTheBinding_FollowTheCount_AndNoItemsHighlightNothing)
{
    Step(1, kFrame);
    dots->OnUpdate();
    EXPECT_EQ(dots->ScrollViewTools(), nullptr);
    EXPECT_EQ(Pictures(), "*....");
    ScrollTo(1.0f);
    EXPECT_EQ(Pictures(), "*....");

    SetItems(0);
    dots->OnUpdate();
    EXPECT_EQ(Pictures(), "");
    Step(1, kFrame);
    EXPECT_EQ(dots->m_itemDotGroup->transform()->childCount(), 0);
}

} // namespace
