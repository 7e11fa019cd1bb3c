/*
 * Checks a graphic mask, through its mesh variant, for what it lets taps reach, how it keeps its
 * target list and when it rebuilds its mesh. Rebuilds are observed from outside, by counting the
 * trace message that the mask logs, so a test first steps until the mask has settled, takes the
 * count as a base and then compares differences. A change made to a target shows in that count
 * only after a Step, because the mask rebuilds during a frame. The last test creates the mask
 * components from their registered names.
 */
#include "vantel/ui/AbsUIGraphicMask.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "tests/vantel/ui/GraphicMaskFixture.h"
#include "vantel/ui/UIGraphicMaskVertex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using engine::Vector2;

class AbsUIGraphicMaskTest : public GraphicMaskTest
{
protected:
    // The count covers all rebuilds logged so far in the test, so it means something only against
    // an earlier reading.
    std::size_t Rebuilds() const { return CountMessages(std::string(UIGraphicMaskVertex::kRebuildTrace)); }

    // A mesh mask over the screen with two targets, "first" (canvas x -250 to -150, y -150 to -50) and
    // "second".
    UIGraphicMaskVertex* MaskOverTwo()
    {
        // The order of adding matters to callers: "first" is at index 0 of the mask's list and
        // "second" at index 1.
        first = Target("first", 200, 200, 100, 100);
        second = Target("second", 500, 300, 50, 50);
        auto* mask = MakeMask<UIGraphicMaskVertex>();
        mask->AddGraphicMask(first);
        mask->AddGraphicMask(second);
        return mask;
    }

    // Both stay null until MaskOverTwo runs. The scene objects own the images, so a pointer must
    // not be used once its object is destroyed.
    ui::Image* first = nullptr;
    ui::Image* second = nullptr;
};

// A button under a mask that covers the screen and has the button's image as its target.
TEST_F(AbsUIGraphicMaskTest, RaycastFilter_LetsTapsThroughByMode)
{
    ui::Image* button = Target("button", 200, 200, 100, 100);
    button->gameObject()->AddComponent<ui::Button>();
    auto* mask = MakeMask<UIGraphicMaskVertex>();
    mask->AddGraphicMask(button);
    Step();

    const Vector2 onButton(200, 200);
    const Vector2 beside(500, 400);
    const struct
    {
        // The two strings are the names expected in front at each point. With MaskEnable, for
        // instance, a tap at (200, 200) lies inside the target and reaches the button, while one
        // at (500, 400) lies outside and stops at the mask.
        enTriggerEventClassiy mode;
        std::string onButton;
        std::string beside;
    } cases[] = {
        {enTriggerEventClassiy::DisableAll, "mask", "mask"},
        {enTriggerEventClassiy::MaskDisable, "mask", ""},
        {enTriggerEventClassiy::MaskEnable, "button", "mask"},
        {enTriggerEventClassiy::OpenAll, "button", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        mask->triggerEventClassify = c.mode;
        const std::vector<std::string> there = HitsAt(onButton);
        const std::vector<std::string> elsewhere = HitsAt(beside);
        // front() on an empty vector is undefined, so a point where nothing is hit is turned into
        // an empty string first.
        EXPECT_EQ(there.empty() ? "" : there.front(), c.onButton);
        EXPECT_EQ(elsewhere.empty() ? "" : elsewhere.front(), c.beside);
    }

    mask->RemoveGraphicMask(button);
    EXPECT_FALSE(mask->IsPointInAnyMask(onButton, nullptr)) << "no targets, no target hit";
    // The loop left the mode at OpenAll, which lets the button be hit. MaskEnable opens only the
    // targets, so with none left the same point belongs to the mask.
    mask->triggerEventClassify = enTriggerEventClassiy::MaskEnable;
    EXPECT_EQ(HitsAt(onButton).front(), "mask");
}

TEST_F(AbsUIGraphicMaskTest, AddAndRemove_KeepEachTargetOnce_AndFollowItsChangesWhileListed)
{
    auto* mask = MaskOverTwo();
    mask->AddGraphicMask(first);
    ASSERT_EQ(mask->graphicMasks().size(), 2u) << "a listed target is not added again";
    EXPECT_EQ(mask->graphicMasks()[1].get(), second);
    // This frame uses up the rebuild caused by adding the targets, so the next frame can show that
    // an unchanged mask stays idle.
    Step();
    const std::size_t settled = Rebuilds();
    Step();
    EXPECT_EQ(Rebuilds(), settled) << "nothing changed, nothing rebuilt";

    second->SetColor(engine::Color(1, 0, 0, 1));
    Step();
    EXPECT_EQ(Rebuilds(), settled + 1) << "a target's vertices changed";

    mask->RemoveGraphicMask(second);
    // Removal marks the mesh dirty at once, but the rebuild waits for the frame. The new base is
    // therefore read after the Step, or that rebuild would be blamed on the removed target.
    EXPECT_TRUE(mask->verticesDirty());
    Step();
    const std::size_t removed = Rebuilds();
    second->SetColor(engine::Color(0, 1, 0, 1));
    // Colour and material are both changed, so a subscription left behind on either signal would
    // raise the count.
    second->SetMaterialDirty();
    Step();
    EXPECT_EQ(Rebuilds(), removed) << "a removed target is not heard";
    // Removing a target that is no longer listed does nothing: the list still holds "first" alone.
    mask->RemoveGraphicMask(second);
    EXPECT_EQ(mask->graphicMasks().size(), 1u);
}

TEST_F(AbsUIGraphicMaskTest, LateUpdate_RebuildsOnceForEachTargetThatMoved)
{
    auto* mask = MaskOverTwo();
    Step(2);
    // Read after two frames, so that rebuilds for the initial layout are not counted as moves.
    const std::size_t settled = Rebuilds();

    // Moving keeps the size, so only the layout snapshot notices.
    first->rectTransform()->SetAnchoredPosition({220, 200});
    Step();
    EXPECT_EQ(Rebuilds(), settled + 1);
    Step();
    EXPECT_EQ(Rebuilds(), settled + 1) << "once per move";
    const auto& moved = mask->canvasRenderer().vertices();
    EXPECT_TRUE(std::any_of(moved.begin(), moved.end(), [](const ui::UIVertex& v) {
        // The target is centred at x 220 and is 100 wide, so its left edge is at screen x 170,
        // which is -230 in canvas coordinates. Before the move it was -250.
        return v.position == engine::Vector3(-230, -150, 0);
    })) << "the hole follows the target";

    // One snapshot is refreshed per look: two moves show on two frames.
    first->rectTransform()->SetLocalScale({2, 2, 1});
    // Scale and rotation count as moves too, although neither changes the size of the rectangle.
    second->rectTransform()->SetLocalEulerAngles({0, 0, 30});
    Step();
    EXPECT_EQ(Rebuilds(), settled + 2);
    Step();
    EXPECT_EQ(Rebuilds(), settled + 3);
    Step();
    EXPECT_EQ(Rebuilds(), settled + 3);

    // A target destroyed leaves the set: every snapshot is retaken and the mesh rebuilt without it.
    engine::Object::DestroyImmediate(second->gameObject());
    // RemoveGraphicMask was not called, so the mask has to find out by itself during the frame
    // that the target is gone. Do not use `second` from here on.
    Step();
    EXPECT_EQ(Rebuilds(), settled + 4);
    EXPECT_EQ(mask->delaunayResult().vertexs.size(), 8u) << "the mask's corners and one target's";
}

TEST_F(AbsUIGraphicMaskTest, Registry_MakesTheMasksByName)
{
    engine::GameObject* go = MakeRect("holder", canvas)->gameObject();
    for (const char* name :
         {"QX.Vantel.UI.UIGraphicMaskShader", "QX.Vantel.UI.UIGraphicMaskVertex", "QX.Vantel.UI.HoleMask"}) {
        engine::GameObject* holder = MakeRect(name, go->GetComponent<ui::RectTransform>())->gameObject();
        // AddComponent with a string goes through the type registry, so a mask whose name is not
        // registered fails here. Each mask gets a holder of its own, which keeps them from
        // affecting one another.
        EXPECT_NE(holder->AddComponent(name), nullptr) << name;
    }
    const engine::TypeInfo* base = engine::TypeRegistry::Main().Find<AbsUIGraphicMask>();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->isAbstract());
}

} // namespace
} // namespace QX::Vantel::UI::testing
