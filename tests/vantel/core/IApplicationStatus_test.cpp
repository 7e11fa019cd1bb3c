#include "vantel/core/IApplicationStatus.h"

#include "CoreFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QX::Vantel::testing {
namespace {

// The members a status never reads, answered trivially.
class ListedWindow : public UI::IWindow
{
public:
    // Both flag events return the same object; that is enough here because no test raises or
    // subscribes to them.
    engine::ThreadedEvent<bool>& VisibilityChanged() override { return m_flagEvent; }
    engine::ThreadedEvent<bool>& ActivatedChanged() override { return m_flagEvent; }
    engine::ThreadedEvent<>& OnDismissed() override { return m_dismissed; }
    engine::ThreadedEvent<UI::IWindow*, UI::WindowState>& StateChanged() override { return m_stateChanged; }
    void SetName(std::string) override {}
    bool Created() const override { return false; }
    bool Dismissed() const override { return false; }
    bool Visibility() const override { return false; }
    bool Activated() const override { return false; }
    UI::IWindowManager* WindowManager() override { return nullptr; }
    void SetWindowManager(UI::IWindowManager*) override {}
    UI::WindowType WindowType() const override { return UI::WindowType::FULL; }
    void SetWindowType(UI::WindowType) override {}
    UI::WindowCreateResourceType WindowCreateResourceType() const override
    {
        return UI::WindowCreateResourceType::Template;
    }
    void SetWindowCreateResourceType(UI::WindowCreateResourceType) override {}
    void SetWindowPriority(int32_t) override {}
    void Create() override {}
    // The asynchronous members return tasks that are already complete, so awaiting one would never
    // suspend.
    tasks::Task<void> Show(bool) override { return tasks::CompletedTask(); }
    tasks::Task<void> Hide(bool) override { return tasks::CompletedTask(); }
    tasks::Task<void> Dismiss(bool) override { return tasks::CompletedTask(); }
    tasks::Task<void> Activate(bool) override { return tasks::CompletedTask(); }
    tasks::Task<void> Passivate(bool) override { return tasks::CompletedTask(); }
    tasks::Task<void> DoShow(bool) override { return tasks::CompletedTask(); }
    tasks::Task<void> DoHide(bool) override { return tasks::CompletedTask(); }
    void DoDismiss() override {}

private:
    engine::ThreadedEvent<bool> m_flagEvent;
    engine::ThreadedEvent<> m_dismissed;
    engine::ThreadedEvent<UI::IWindow*, UI::WindowState> m_stateChanged;
};

// A window that lives on the test's stack, with name and priority fixed at construction. It must
// be declared so that it outlives its use through the status.
class PlainWindow : public ListedWindow
{
public:
    PlainWindow(std::string name, int32_t priority) : m_name(std::move(name)), m_priority(priority) {}
    std::string Name() const override { return m_name; }
    int32_t WindowPriority() const override { return m_priority; }

private:
    std::string m_name;
    int32_t m_priority;
};

// Adds nothing but a distinct type, which the lookup by type has to tell apart from its base.
class DerivedWindow : public PlainWindow
{
public:
    using PlainWindow::PlainWindow;
};

// A window that is an engine component, as the framework's windows are.
class SceneWindow : public engine::MonoBehaviour, public ListedWindow
{
public:
    // A component answers with the name of its game object, so the one created as "Popup" is found
    // under that name.
    std::string Name() const override { return name(); }
    int32_t WindowPriority() const override { return 9; }
};

// A status whose window list the test fills.
class WindowedStatus : public IApplicationStatus
{
public:
    using IApplicationStatus::AddWindow;
    using IApplicationStatus::RemoveWindow;
};

std::vector<std::string> Names(const std::vector<UI::IWindow*>& windows)
{
    std::vector<std::string> names;
    for (const UI::IWindow* window : windows) {
        names.push_back(window->Name());
    }
    return names;
}

using IApplicationStatusTest = CoreTest;

// Windows are added with priorities 3, 1, 2, 0, an order that is neither ascending nor descending,
// so list order and sorted order can't be confused. Two windows share the name "One" to show which
// of them a lookup by name returns.
TEST_F(IApplicationStatusTest, WindowLookups_FollowTheListOrder_SortByPriority_AndMatchExactly)
{
    WindowedStatus status;
    EXPECT_EQ(status.GetTopWindow(), nullptr);
    PlainWindow three("Three", 3);
    PlainWindow one("One", 1);
    DerivedWindow two("Two", 2);
    PlainWindow otherOne("One", 0);
    status.AddWindow(&three);
    status.AddWindow(&one);
    status.AddWindow(&two);
    status.AddWindow(&otherOne);

    EXPECT_EQ(status.GetOpenUICounts(), 4);
    EXPECT_EQ(Names(status.GetUIList()), (std::vector<std::string>{"Three", "One", "Two", "One"}));
    // Compared by address, because both windows named "One" come first in the sorted list and
    // their names alone could not show that priority 0 precedes 1.
    EXPECT_EQ(status.GetUIList(true).front(), &otherOne);
    EXPECT_EQ(Names(status.GetUIList(true)), (std::vector<std::string>{"One", "One", "Two", "Three"}));
    // Asked after the sorted lists were built: sorting must work on a copy, or the top window
    // would now be "Three".
    EXPECT_EQ(status.GetTopWindow(), &otherOne) << "the window added last, whatever its priority";
    EXPECT_EQ(status.GetWindow("One"), &one) << "the first in list order";
    // Names match by exact case.
    EXPECT_EQ(status.GetWindow("one"), nullptr);
    EXPECT_EQ(status.GetWindow<PlainWindow>(), &three);
    EXPECT_EQ(status.GetWindow<DerivedWindow>(), &two);

    status.RemoveWindow(&three);
    status.RemoveWindow(&two);
    EXPECT_EQ(status.GetWindow<PlainWindow>(), &one) << "a window of a derived type is not a match";
}

// The engine destroys the window while the status still lists it, and nobody calls `RemoveWindow`.
// Count, top window and lookup by name must all pass over the dead entry.
TEST_F(IApplicationStatusTest, DestroyedWindow_NoLongerCounts)
{
    WindowedStatus status;
    PlainWindow first("First", 1);
    auto* window = engine::GameObject::Create("Popup")->AddComponent<SceneWindow>();
    status.AddWindow(&first);
    // Added last, so it is the top window until it is destroyed; then the top falls back to the
    // one before it.
    status.AddWindow(window);
    EXPECT_EQ(status.GetTopWindow(), window);
    // From here on `window` points to a destroyed object and must not be used.
    engine::Object::DestroyImmediate(window->gameObject());
    EXPECT_EQ(status.GetOpenUICounts(), 1);
    EXPECT_EQ(status.GetTopWindow(), &first);
    EXPECT_EQ(status.GetWindow("Popup"), nullptr);
}

// The task is examined right after the call, with no frame stepped, so the handle must have run
// before `InChangeScene` returned. A throwing handle and an empty one both still give a succeeded
// task.
TEST_F(IApplicationStatusTest, InChangeScene_CallsTheHandleInItsFirstStep_AndSwallowsItsFailure)
{
    WindowedStatus status;
    int calls = 0;
    tasks::Task<void> plain = status.InChangeScene([&calls] { ++calls; });
    EXPECT_TRUE(plain.IsSucceeded());
    EXPECT_EQ(calls, 1);
    tasks::Task<void> failing = status.InChangeScene([] { throw base::InvalidOperationException("handle failed"); });
    EXPECT_TRUE(failing.IsSucceeded());
    tasks::Task<void> none = status.InChangeScene({});
    EXPECT_TRUE(none.IsSucceeded());
}

} // namespace
} // namespace QX::Vantel::testing
