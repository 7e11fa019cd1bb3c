/*
 * Exercises the window manager's list, its overlay rules and its Back stack with windows whose
 * hooks are recorded. Showing a window picks a visible one to compare with, and the types of the
 * two decide whether that one is hidden, dismissed or left alone; showing may also push the new
 * window for Back. List order and drawing order are separate: the manager's list starts with the
 * first window, while the child transforms run from bottom to top. Windows made without a manager
 * end up in the global one that SetUp creates.
 */
#include "vantel/ui/WindowManager.h"

#include "UIFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using WT = WindowType;

class WindowManagerTest : public UITest
{
protected:
    // The manager is made after the base SetUp, which registers its type.
    void SetUp() override
    {
        UITest::SetUp();
        manager = MakeGlobalManager();
    }

    // A window created in the manager and made visible without going through Show.
    TestWindow* VisibleWindow(std::string name, WT type = WT::FULL, int32_t priority = 0)
    {
        TestWindow* window = MakeWindow(std::move(name), type, priority);
        // DoShow creates the window, which enters it in the list, and makes it visible, but
        // compares it with no other window. Several popups can therefore be visible together,
        // which Show would prevent by dismissing one.
        auto showing = window->DoShow(true);
        EXPECT_TRUE(showing.IsSucceeded());
        return window;
    }

    // The names run from the child drawn lowest to the one drawn on top, so after a move they read
    // in the reverse of ListNames.
    std::vector<std::string> ChildNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < manager->transform()->childCount(); ++i) {
            names.push_back(manager->transform()->GetChild(i)->name());
        }
        return names;
    }
    std::vector<std::string> ListNames() const
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < manager->Count(); ++i) {
            names.push_back(manager->Get(i)->Name());
        }
        return names;
    }

    GlobalWindowManager* manager = nullptr;
};

TEST_F(WindowManagerTest, Overlay_DecidesByBothTypes)
{
    TestWindow* previous = MakeWindow("Previous");
    TestWindow* current = MakeWindow("Current");
    // A full window is hidden by another full one and can come back, whereas a popup is dismissed
    // by whatever covers it here. A dialog, a progress window and a queued popup stay as they are
    // when covered.
    const struct
    {
        WT previous;
        WT current;
        ActionType action;
    } cases[] = {
        {WT::FULL, WT::FULL, ActionType::Hide},         {WT::FULL, WT::POPUP, ActionType::None},
        {WT::FULL, WT::DIALOG, ActionType::None},       {WT::POPUP, WT::FULL, ActionType::Dismiss},
        {WT::POPUP, WT::POPUP, ActionType::Dismiss},    {WT::POPUP, WT::QUEUED_POPUP, ActionType::Dismiss},
        {WT::DIALOG, WT::FULL, ActionType::None},       {WT::PROGRESS, WT::POPUP, ActionType::None},
        {WT::QUEUED_POPUP, WT::FULL, ActionType::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.previous) << " under " << static_cast<int>(c.current));
        previous->SetWindowType(c.previous);
        current->SetWindowType(c.current);
        EXPECT_EQ(manager->Overlay(previous, current), c.action);
    }
    // With nothing visible underneath there is nothing to act on.
    EXPECT_EQ(manager->Overlay(nullptr, current), ActionType::None);
}

TEST_F(WindowManagerTest, FullOverFull_PassivatesAndHidesTheFirst_AndBackReturnsToIt)
{
    TestWindow* lobby = MakeWindow("Lobby");
    TestWindow* shop = MakeWindow("Shop");
    StateLog lobbyLog(*lobby);
    auto first = lobby->Show();
    auto second = shop->Show();
    ASSERT_TRUE(second.IsSucceeded());
    EXPECT_FALSE(lobby->Visibility());
    EXPECT_FALSE(lobby->Activated());
    // Just the last two states are compared, because the log also holds those from the lobby's own
    // showing. The lobby loses activation before it becomes invisible.
    EXPECT_EQ(std::vector<WindowState>(lobbyLog.states.end() - 2, lobbyLog.states.end()),
              (std::vector<WindowState>{WindowState::PASSIVATED, WindowState::INVISIBLE}));
    EXPECT_TRUE(shop->Activated());

    // Back hides the shop on top of the stack and shows the lobby below it, which pushes the lobby
    // again. The second Back therefore hides the lobby, and the third finds the stack empty and
    // still succeeds.
    auto back = manager->Back();
    ASSERT_TRUE(back.IsSucceeded());
    EXPECT_FALSE(shop->Visibility());
    EXPECT_TRUE(lobby->Visibility());
    EXPECT_TRUE(lobby->Activated());

    auto last = manager->Back();
    ASSERT_TRUE(last.IsSucceeded()) << "the lobby was pushed again when it came back";
    EXPECT_FALSE(lobby->Visibility());
    auto empty = manager->Back();
    EXPECT_TRUE(empty.IsSucceeded());
    // Hiding does not dismiss, so both windows remain in the list.
    EXPECT_EQ(manager->Count(), 2);
}

TEST_F(WindowManagerTest, Popups_LeaveAFullWindowVisible_AndAreDismissedWhenCovered)
{
    TestWindow* lobby = MakeWindow("Lobby");
    TestWindow* offer = MakeWindow("Offer", WT::POPUP);
    TestWindow* reward = MakeWindow("Reward", WT::POPUP);
    auto first = lobby->Show();
    auto second = offer->Show();
    EXPECT_TRUE(lobby->Visibility()) << "a popup leaves the full window underneath alone";
    EXPECT_TRUE(offer->Visibility());

    // The lobby is first in the list, so the next popup of priority 1 compares with the offer.
    reward->SetWindowPriority(1);
    auto third = reward->Show();
    ASSERT_TRUE(third.IsSucceeded());
    EXPECT_TRUE(offer->Dismissed());
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"Lobby", "Reward"}));
    EXPECT_TRUE(reward->Visibility());
}

TEST_F(WindowManagerTest, ComparedWindow_FollowsTypeAndCappedPriority)
{
    // For a popup or a full window the priority is an index among the visible windows: priority 1
    // picks P1 and dismisses it. A priority of 7 lies past the three popups, so nothing is
    // dismissed. Dialogs and progress windows compare with the first visible window whatever their
    // priority, hence index 0 for priorities 2 and 9.
    const struct
    {
        WT type;
        int32_t priority;
        int dismissed; // index among the three visible popups, -1 for none
    } cases[] = {
        {WT::POPUP, 0, 0}, {WT::POPUP, 1, 1},  {WT::POPUP, 2, 2},    {WT::POPUP, 7, -1},
        {WT::FULL, 1, 1},  {WT::DIALOG, 2, 0}, {WT::PROGRESS, 9, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " priority " << c.priority);
        // Clears out the windows of the previous case, since a survivor would shift the indexes
        // that the priorities refer to.
        manager->Clear();
        Step();
        // A braced list is evaluated from left to right, so P0, P1 and P2 enter the manager in
        // that order and their names match their indexes.
        std::vector<TestWindow*> popups{VisibleWindow("P0", WT::POPUP), VisibleWindow("P1", WT::POPUP),
                                        VisibleWindow("P2", WT::POPUP)};
        TestWindow* shown = MakeWindow("New", c.type, c.priority);
        auto showing = shown->Show();
        ASSERT_TRUE(showing.IsSucceeded());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(popups[static_cast<std::size_t>(i)]->Dismissed(), i == c.dismissed) << "popup " << i;
        }
    }
}

TEST_F(WindowManagerTest, NegativeTemplatePriority_ComparesWithTheFirstVisibleWindow)
{
    PutContent({{"Low.prefab", R"({"format": 1, "kind": "prefab", "root": {"name": "Low", "components": [
        {"type": "ui.CanvasGroup"}, {"type": "Tests.UI.TestWindow", "fields": {"windowType": "POPUP",
         "windowPriority": -4}}]}})"}});
    // The template sets the field directly, not through SetWindowPriority. The value of -4 must
    // not be used as an index: the comparison falls back to P0, the first visible popup.
    TestWindow* first = VisibleWindow("P0", WT::POPUP);
    VisibleWindow("P1", WT::POPUP);
    auto* low = AddressableUIViewLocator::LoadWindow<TestWindow>("Low.prefab");
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->WindowPriority(), -4) << "a value written on the template is not clamped";
    auto showing = low->Show();
    EXPECT_TRUE(first->Dismissed());
}

TEST_F(WindowManagerTest, TypeSetDuringCreation_CountsFromTheSecondShow)
{
    TestWindow* lobby = MakeWindow("Lobby");
    TestWindow* late = MakeWindow("Late");
    // The type changes inside OnCreate, after the first Show has already compared the windows by
    // their types.
    late->typeOnCreate = WT::POPUP;
    auto first = lobby->Show();
    auto second = late->Show();
    EXPECT_FALSE(lobby->Visibility()) << "the first show is decided by the template's FULL";

    // The lobby is made visible again so that the second Show of the late window has a full window
    // to compare with. A popup over a full window calls for no action, so this time the lobby
    // stays.
    auto hiding = late->Hide();
    auto lobbyBack = lobby->Show();
    auto again = late->Show();
    EXPECT_TRUE(lobby->Visibility()) << "from the second show the window is a popup";
    // Back acts on the window on top of its stack. That the lobby disappears shows that the late
    // window is not above it there.
    auto back = manager->Back();
    EXPECT_FALSE(lobby->Visibility()) << "the popup was never pushed for Back";
}

TEST_F(WindowManagerTest, ShowingAVisibleWindow_ThroughTheManager_OnlyActivatesIt)
{
    TestWindow* lobby = VisibleWindow("Lobby", WT::POPUP);
    TestWindow* hud = VisibleWindow("Hud", WT::DIALOG);
    // The window is visible already, so the manager skips DoShow, yet it still applies the overlay
    // rule to the window it compares with and moves the activation.
    auto showing = manager->Show(hud, false);
    ASSERT_TRUE(showing.IsSucceeded());
    EXPECT_TRUE(hud->Activated());
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"OnCreate", "OnShow"})) << "no second DoShow";
    EXPECT_TRUE(lobby->Dismissed()) << "the dialog compared with the first visible window, a popup";
    auto back = manager->Back();
    EXPECT_TRUE(hud->Visibility()) << "a window that was visible already is not pushed";
}

TEST_F(WindowManagerTest, HidingAWindowBelowTheFirst_KeepsItActivated_AndShowingDoesNotActivateAgain)
{
    TestWindow* lobby = MakeWindow("Lobby");
    TestWindow* offer = MakeWindow("Offer", WT::DIALOG);
    auto first = lobby->Show();
    auto second = offer->Show();
    // The subscription starts after the first Show, so the activation from that one is not
    // counted.
    int changes = 0;
    offer->ActivatedChanged().Subscribe([&changes](bool) { ++changes; });
    // The lobby is first in the list and the offer comes after it, so hiding the offer does not
    // passivate it. Its flag is still set at the next Show, which is why no change is reported.
    auto hiding = offer->Hide();
    ASSERT_TRUE(hiding.IsSucceeded());
    EXPECT_FALSE(offer->Visibility());
    EXPECT_TRUE(offer->Activated());
    auto again = offer->Show();
    EXPECT_TRUE(offer->Visibility());
    EXPECT_EQ(changes, 0);
}

TEST_F(WindowManagerTest, Disabled_ActivatesNothing_AndEnablingRestoresTheFlag)
{
    manager->SetEnabled(false);
    EXPECT_FALSE(manager->Activated());
    TestWindow* lobby = MakeWindow("Lobby", WT::FULL, 0, manager);
    // Showing still works under a disabled manager; the window becomes visible but is not
    // activated.
    auto first = lobby->Show();
    EXPECT_TRUE(lobby->Visibility());
    EXPECT_FALSE(lobby->Activated());
    manager->SetEnabled(true);
    EXPECT_TRUE(manager->Activated());

    // The flag is cleared before disabling, so enabling has to bring back false. Simply setting it
    // to true on enabling would pass the check above but fail here.
    manager->SetActivated(false);
    manager->SetEnabled(false);
    manager->SetEnabled(true);
    EXPECT_FALSE(manager->Activated()) << "enabling restores the flag the manager had";
}

TEST_F(WindowManagerTest, Dismiss_LogsOncePerCall_AndClearDismissesEveryWindow)
{
    TestWindow* a = VisibleWindow("A");
    TestWindow* b = VisibleWindow("B", WT::POPUP);
    TestWindow* c = MakeWindow("C");
    // Created but not shown, so that Clear is seen to dismiss invisible windows too.
    c->Create();
    auto dismissing = manager->Dismiss(a);
    EXPECT_EQ(Messages(engine::LogType::Log), (std::vector<std::string>{"Dismiss A (Tests.UI.TestWindow)"}));

    manager->Clear();
    EXPECT_EQ(manager->Count(), 0);
    EXPECT_TRUE(b->Dismissed());
    EXPECT_TRUE(c->Dismissed());
    // One entry from the Dismiss above and one each for B and C from Clear.
    EXPECT_EQ(Messages(engine::LogType::Log).size(), 3u);
}

TEST_F(WindowManagerTest, Back_OnADismissedWindow_FailsWithItsError)
{
    TestWindow* lobby = MakeWindow("Lobby");
    auto showing = lobby->Show();
    // DoDismiss works on the window directly and leaves the Back stack alone, so Back still finds
    // it on top. The error arrives in the returned task and is not thrown by Back.
    lobby->DoDismiss();
    auto back = manager->Back();
    EXPECT_EQ(FailureText(back), "The window has been destroyed.") << "a dismissed window stays on the stack";
}

TEST_F(WindowManagerTest, ListOperations_CheckTheirArguments)
{
    TestWindow* window = MakeWindow("W");
    // The list is still empty, so index 0 is already out of range.
    EXPECT_THROW(manager->Get(0), base::IndexOutOfRangeException);
    EXPECT_THROW(manager->RemoveAt(-1), base::IndexOutOfRangeException);
    EXPECT_THROW(manager->Find(true), base::NotImplementedException);
    // The unary plus turns each lambda into a plain function pointer. Without it the four would
    // have different types and could not stand in one braced list.
    for (auto operation :
         {+[](WindowManager& m) { m.Add(nullptr); }, +[](WindowManager& m) { m.Remove(nullptr); },
          +[](WindowManager& m) { m.MoveToIndex(nullptr, 0); }, +[](WindowManager& m) { m.MoveToLast(nullptr); }}) {
        try {
            operation(*manager);
            ADD_FAILURE() << "a null window is refused";
        } catch (const base::ArgumentNullException& failure) {
            EXPECT_EQ(failure.ParamName(), "window");
        }
    }
    // Adding a window a second time leaves a single entry.
    manager->Add(window);
    manager->Add(window);
    EXPECT_EQ(manager->Count(), 1);
    EXPECT_EQ(manager->Current(), nullptr) << "the first window is not visible";
    // Removal hands the window back and detaches it from its parent. Removing it once more is
    // answered with false, not with an exception.
    EXPECT_EQ(manager->RemoveAt(0), window);
    EXPECT_EQ(window->Parent(), nullptr);
    EXPECT_FALSE(manager->Remove(window));
}

TEST_F(WindowManagerTest, Finds_ByTypeAndName)
{
    TestWindow* plain = VisibleWindow("Plain");
    auto* other = MakeWindow<OtherWindow>("Other");
    other->Create();
    auto* second = MakeWindow<OtherWindow>("Second");
    second->Create();
    const engine::TypeRegistry& registry = engine::TypeRegistry::Main();
    const engine::TypeInfo* otherType = registry.Find<OtherWindow>();

    // OtherWindow derives from TestWindow, so a search for the base type matches all three windows
    // and returns the first in list order. Names are compared with regard to case.
    EXPECT_EQ(manager->Find<TestWindow>(), plain);
    EXPECT_EQ(manager->Find<OtherWindow>(), other);
    EXPECT_EQ(manager->Find<OtherWindow>("Second"), second);
    EXPECT_EQ(manager->Find<OtherWindow>("second"), nullptr);
    EXPECT_EQ(manager->FindAll<TestWindow>().size(), 3u);
    EXPECT_EQ(manager->Find(otherType), other);
    EXPECT_EQ(manager->Find("Second", otherType), second);
    EXPECT_EQ(manager->Find(nullptr), nullptr);
    EXPECT_EQ(manager->FindAll(registry.Find<Window>()).size(), 3u);
    // The other two were created but not shown, so they can be found yet count neither as visible
    // nor as current.
    EXPECT_EQ(manager->Visibles(), std::vector<IWindow*>{plain});
    EXPECT_EQ(manager->Current(), plain);
}

TEST_F(WindowManagerTest, MoveToIndex_ReordersListAndDrawing_AndABadIndexChangesNothing)
{
    for (const char* name : {"A", "B", "C"}) {
        MakeWindow(name)->Create();
    }
    // A new window goes to the end of the list but is drawn on top, so until a move both orders
    // read the same.
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"A", "B", "C"})) << "each new window is drawn on top";
    IWindow* c = manager->Get(2);
    manager->MoveToFirst(c);
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(ChildNames().back(), "C") << "the first window is drawn on top";

    IWindow* b = manager->Get(2);
    // B goes from index 2 to index 1, which turns C, A, B into C, B, A. The children are
    // rearranged along with the list into its exact reverse.
    manager->MoveToIndex(b, 1);
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"A", "B", "C"}));

    // With three windows the valid indexes are 0 to 2, so 3 is refused as well. The range must be
    // checked before the window is taken out, or a bad index would leave the list one short.
    for (int32_t index : {-1, 3, 9}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(manager->MoveToIndex(b, index), base::IndexOutOfRangeException);
        EXPECT_EQ(ListNames(), (std::vector<std::string>{"C", "B", "A"}));
        EXPECT_EQ(ChildNames(), (std::vector<std::string>{"A", "B", "C"}));
    }

    manager->MoveToLast(c);
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(ChildNames().front(), "C") << "the last window is drawn below the others";
}

TEST_F(WindowManagerTest, DestroyedWindow_DropsOutOfTheList)
{
    TestWindow* gone = VisibleWindow("Gone");
    TestWindow* kept = VisibleWindow("Kept");
    engine::Object::Destroy(gone->Owner());
    // The destruction is given a frame to take effect before the list is read.
    Step();
    EXPECT_EQ(manager->Count(), 1);
    EXPECT_EQ(manager->Get(0), kept);
}

TEST_F(WindowManagerTest, SingletonWindows_AreFoundInEveryLiveManager)
{
    // A second manager beside the global one; the static searches have to look through both.
    WindowManager* side = MakeManager("Side");
    auto* other = MakeWindow<OtherWindow>("Other", WT::POPUP, 0, side);
    other->Create();
    EXPECT_EQ(WindowManager::WindowManagers(), (std::vector<WindowManager*>{manager, side}));
    EXPECT_EQ(WindowManager::FindSingletonWindow<OtherWindow>(), other);

    // The window found in the side manager is shown, so the template name goes unused. It names no
    // existing template, and loading it could not have returned this window.
    OtherWindow* shown = WindowManager::ShowSingletonWindow<OtherWindow>(std::string("Missing.prefab"));
    EXPECT_EQ(shown, other);
    EXPECT_TRUE(other->Visibility());

    // Destroying the manager takes it out of the static list, and its window can no longer be
    // found.
    engine::Object::Destroy(side->gameObject());
    Step();
    EXPECT_EQ(WindowManager::WindowManagers(), std::vector<WindowManager*>{manager});
    EXPECT_EQ(WindowManager::FindSingletonWindow<OtherWindow>(), nullptr);

    // The template window was never created, so it belongs to no manager's list and the search
    // misses it. ShowSingletonWindow therefore shows a copy and leaves the template itself alone;
    // the copy is in a list, so the next call finds it.
    engine::GameObject* windowTemplate = MakeWindow<OtherWindow>("Template", WT::POPUP)->Owner();
    OtherWindow* copy = WindowManager::ShowSingletonWindow<OtherWindow>(windowTemplate);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->Owner(), windowTemplate);
    EXPECT_TRUE(copy->Visibility());
    EXPECT_EQ(WindowManager::ShowSingletonWindow<OtherWindow>(windowTemplate), copy) << "found, not copied again";
}

} // namespace
} // namespace QX::Vantel::UI::testing
