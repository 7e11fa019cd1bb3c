/*
 * Checks the EngineTools helpers for tree lookups, control events, text conversions, network state
 * and the fly animation. The fixture builds one small tree in which two objects share a name, so
 * that search order and sibling order can both be observed. Failure takes different forms across
 * the helpers, such as an exception, a null or a fallback, and the tests fix which one belongs to
 * which call. The animation test advances time by hand in fixed steps, so its positions can be
 * computed exactly.
 */
#include "vantel/utils/tools/EngineTools.h"

#include "platform/base/Culture.h"
#include "platform/engine/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Tools::EngineTools;

// Root > A > A1 > Target (a Text), and Root > Target (B); Root > C.
class EngineToolsTest : public ui::testing::UiTest
{
protected:
    // The order of these calls matters: A, the second Target and C become children 0, 1 and 2 of
    // the root, and the index tests count on that.
    void SetUp() override
    {
        UiTest::SetUp();
        root = Make("Root", nullptr);
        a = Make("A", root);
        a1 = Make("A1", a);
        deep = Make("Target", a1);
        b = Make("Target", root);
        c = Make("C", root);
        label = deep->AddComponent<ui::Text>();
    }

    // A null parent leaves the new object at the top of the scene. Otherwise it is placed under
    // the parent after the children added before it.
    static engine::GameObject* Make(const std::string& name, engine::GameObject* parent)
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent != nullptr) {
            go->transform()->SetParent(parent->transform());
        }
        return go;
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* a = nullptr;
    engine::GameObject* a1 = nullptr;
    engine::GameObject* deep = nullptr;
    engine::GameObject* b = nullptr;
    engine::GameObject* c = nullptr;
    ui::Text* label = nullptr;
};

// The lookups treat a miss in different ways: a path that does not exist throws, a name search
// returns null, and a component search by name falls back to the parent it started from.
TEST_F(EngineToolsTest, TreeLookups_FollowPathsNamesAndIndexes)
{
    EXPECT_EQ(EngineTools::FindObj(root, "A/A1"), a1);
    EXPECT_EQ(EngineTools::FindObj(root->transform(), "A/A1/Target"), deep);
    EXPECT_EQ(EngineTools::Find<ui::Text>(root, "A/A1/Target"), label);
    EXPECT_THROW(EngineTools::FindObj(root, "A/Missing"), base::NullReferenceException);

    EXPECT_EQ(EngineTools::FindChildByName(root->transform(), "Target"), deep->transform())
        << "a child's own subtree is searched before its next sibling";
    EXPECT_EQ(EngineTools::FindChildByName(root->transform(), "Nobody"), nullptr);
    EXPECT_EQ(EngineTools::FindChildComponentByName<engine::Transform>(root->transform(), "Nobody"), root->transform())
        << "no match gives the parent's own component";
    EXPECT_EQ(EngineTools::FindChildComponentByName<ui::Text>(root->transform(), "Target"), label);

    EXPECT_EQ(EngineTools::FindChildByIndex(root, 2), c);
    EXPECT_EQ(EngineTools::FindChildComponentByIndex<ui::Text>(a1->transform(), 0), label);
    // The root has three children, so 2 is the last valid index and 3 is already out of range.
    EXPECT_THROW(EngineTools::FindChildByIndex(root, 3), base::ArgumentOutOfRangeException);
}

TEST_F(EngineToolsTest, SetChildActive_KeepsOnlyTheIndexedChildActive)
{
    struct Case
    {
        int32_t index;
        std::vector<bool> active;
    };
    // Index 7 matches no child. That is not an error, and it simply leaves every child switched
    // off.
    const Case cases[] = {{1, {false, true, false}}, {0, {true, false, false}}, {7, {false, false, false}}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.index);
        EngineTools::SetChildActive(root, cs.index);
        EXPECT_EQ((std::vector<bool>{a->activeSelf(), b->activeSelf(), c->activeSelf()}), cs.active);
    }

    // By a path below each child, which every child must have.
    engine::GameObject* bA1 = Make("A1", b);
    engine::GameObject* cA1 = Make("A1", c);
    // The index still counts the root's direct children, but the switch is applied to the object
    // at the path below each of them. The check reads each object's own flag, so it does not
    // matter that the last case above left the parents inactive.
    EngineTools::SetChildActive(root->transform(), 1, "A1");
    EXPECT_EQ((std::vector<bool>{a1->activeSelf(), bA1->activeSelf(), cA1->activeSelf()}),
              (std::vector<bool>{false, true, false}));
    EXPECT_THROW(EngineTools::SetChildActive(root, 0, "Missing"), base::NullReferenceException);
}

// Both overloads drop earlier run-time listeners and return the control they were given. An "old:"
// entry, or a count of 101, would show that an earlier listener had been kept.
TEST_F(EngineToolsTest, AddEvent_ReplacesTheRunTimeListeners)
{
    engine::GameObject* go = Make("Controls", nullptr);
    auto* input = go->AddComponent<ui::InputField>();
    std::vector<std::string> seen;
    input->onEndEdit().AddListener([&seen](std::string text) { seen.push_back("old:" + text); });
    EXPECT_EQ(EngineTools::AddEvent(input, [&seen](std::string text) { seen.push_back(text); }), input);
    input->SetText("ann@example.com");
    // Leaving the field is what ends the edit and raises the event. Setting the text alone must
    // not add an entry.
    input->DeactivateInputField();
    EXPECT_EQ(seen, std::vector<std::string>{"ann@example.com"});

    auto* button = go->AddComponent<ui::Button>();
    int clicks = 0;
    button->onClick().AddListener([&clicks] { clicks += 100; });
    EXPECT_EQ(EngineTools::AddEvent(button, [&clicks] { ++clicks; }), button);
    button->onClick().Invoke();
    EXPECT_EQ(clicks, 1);

    // The inner call turns channels from 0 to 255 into a colour with full alpha, where 51 / 255 =
    // 0.2. The outer one applies it to the text and returns the text.
    EXPECT_EQ(EngineTools::SetColor(label, EngineTools::SetColor(255, 0, 51)), label);
    EXPECT_EQ(label->color(), engine::Color(1.0f, 0.0f, 0.2f, 1.0f));
}

TEST_F(EngineToolsTest, TextConversions_UseTheCurrentCulture)
{
    {
        const base::CultureScope culture(base::Culture::EnUS());
        EXPECT_EQ(EngineTools::ToStr(engine::Vector3(1.5f, -2.0f, 0.1f)), "1.5,-2,0.1");
        // A fourth piece is ignored, while fewer than three pieces, as in "1,2" below, is an index
        // error, and a piece that is not a number is a format error.
        EXPECT_EQ(EngineTools::ToVector3("1.5,-2,0.1,9"), engine::Vector3(1.5f, -2.0f, 0.1f));
        EXPECT_EQ(EngineTools::ToStr(engine::Quaternion(0, 0, 0, 1)), "0,0,0,1");
        EXPECT_EQ(EngineTools::ToQuaternion("0,0.5,0,1"), engine::Quaternion(0, 0.5f, 0, 1));
        EXPECT_THROW(EngineTools::ToVector3("1,2"), base::IndexOutOfRangeException);
        EXPECT_THROW(EngineTools::ToVector3("1,x,2"), base::FormatException);
        // This culture puts the month first, so 12/24 is the 24th of December.
        EXPECT_EQ(EngineTools::ToDateTime("12/24/2026 18:30:00"), base::DateTime(2026, 12, 24, 18, 30, 0));
    }
    {
        // A comma-decimal culture writes texts that do not read back by pieces.
        const base::CultureScope culture(base::Culture::DeDE());
        // The decimal comma looks just like the separator, so three numbers read as four pieces.
        EXPECT_EQ(EngineTools::ToStr(engine::Vector3(1.5f, 2.0f, 3.0f)), "1,5,2,3");
    }

    base::OrderedMap<std::string, int32_t> dic;
    // The keys go in against alphabetical order, so a map that sorted them would fail the checks
    // below.
    dic["zeta"] = 3;
    dic["alpha"] = -1;
    const std::string json = EngineTools::ToStr(dic);
    EXPECT_EQ(json, R"({"zeta":3,"alpha":-1})");
    const base::OrderedMap<std::string, int32_t> back = EngineTools::ToIntDic(json);
    ASSERT_EQ(back.Count(), 2u);
    EXPECT_EQ(back.begin()->first, "zeta") << "order is kept";
    // Empty text gives an empty map, unlike the two inputs below: a value that is not a number and
    // a JSON array in place of an object are both format errors.
    EXPECT_EQ(EngineTools::ToIntDic("").Count(), 0u);
    EXPECT_THROW(EngineTools::ToIntDic(R"({"a":"x"})"), base::FormatException);
    EXPECT_THROW(EngineTools::ToIntDic("[1]"), base::FormatException);

    // Empty pieces are dropped, in the middle as well as at the end, so joining the list again
    // does not restore the original text.
    const std::vector<std::string> list = EngineTools::ToList("a,,b,");
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(EngineTools::ListToStr(list), "a,b");
    EXPECT_EQ(EngineTools::ArrayToStr(EngineTools::ToArray(",x")), "x");
}

TEST_F(EngineToolsTest, IsNetworkUsable_UnlessNotReachable)
{
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(EngineTools::IsNetworkUsable());
    // A mobile data connection counts as usable, just like a local network.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(EngineTools::IsNetworkUsable());
    // The setting belongs to the application and outlives this test, so it is left in a reachable
    // state for whatever runs next.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// The move covers 1 - (1 - t)^4 of the way at time share t. Halfway through, 0.0625 of the
// distance is left, so the copy is already at 15 of 16.
TEST_F(EngineToolsTest, FlyEffect_MovesACopyWithAQuarticEaseOut)
{
    engine::GameObject* parent = Make("Layer", nullptr);
    int completed = 0;
    engine::GameObject* copy =
        EngineTools::FlyEffect(c, parent->transform(), {0, 0, 0}, {16, 0, 0}, 1.0f, [&completed] { ++completed; });
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, c);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->position(), engine::Vector3(0, 0, 0));

    Step(2, 0.25);
    EXPECT_NEAR(copy->transform()->position().x, 16.0f * (1.0f - 0.0625f), 1e-4f) << "half way in time";
    EXPECT_EQ(completed, 0);
    // The full second has now passed. The copy must be exactly on the target, with no rounding
    // left over, and the completion must have run once.
    Step(2, 0.25);
    EXPECT_EQ(copy->transform()->position(), engine::Vector3(16, 0, 0));
    EXPECT_EQ(completed, 1);
    // More frames after the end must not run the completion a second time.
    Step(3, 0.25);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(c->transform()->position(), engine::Vector3(0, 0, 0)) << "the original stays";

    // Destroying the copy ends the move without its completion.
    engine::GameObject* gone =
        EngineTools::FlyEffect(c, nullptr, {0, 0, 0}, {1, 0, 0}, 1.0f, [&completed] { ++completed; });
    engine::Object::Destroy(gone);
    // Six steps make 1.5 seconds, longer than the move would have taken, so a completion that was
    // still pending would have shown up by now.
    Step(6, 0.25);
    EXPECT_EQ(completed, 1);
}

} // namespace
