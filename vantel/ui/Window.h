#pragma once
// The framework's window. It never shows or hides itself directly: Show, Hide and Dismiss hand it to its
// window manager, which decides what the new window covers and calls back the window's own steps
// (DoShow, DoHide, Activate, Passivate, DoDismiss). Each step moves the window through its states and
// raises its events; the steps that play an animation end when the animation reports its end, and an
// animation that never reports it leaves the step unfinished. Precondition failures of the steps come
// through their tasks, except that Dismiss of a dismissed window throws at once.
//
// Events are raised to every handler: a handler that throws is dropped for that raise and the others
// still run. Handlers may be added and removed from any thread; everything else runs on the main thread.

#include "platform/engine/ThreadedEvent.h"
#include "platform/tasks/Task.h"
#include "vantel/core/IWindow.h"
#include "vantel/ui/IWindowManager.h"
#include "vantel/ui/InterfaceRef.h"
#include "vantel/ui/WindowView.h"

#include <cstdint>
#include <string>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

class Window : public WindowView, public IWindow
{
public:
    static constexpr int32_t kMinPriority = 0;
    static constexpr int32_t kMaxPriority = 10;

    engine::ThreadedEvent<bool>& VisibilityChanged() override { return m_visibilityChanged; }
    engine::ThreadedEvent<bool>& ActivatedChanged() override { return m_activatedChanged; }
    engine::ThreadedEvent<>& OnDismissed() override { return m_onDismissed; }
    engine::ThreadedEvent<IWindow*, WindowState>& StateChanged() override { return m_stateChanged; }

    std::string Name() const override { return UIView::Name(); }
    void SetName(std::string name) override { UIView::SetName(std::move(name)); }
    bool Visibility() const override { return UIView::Visibility(); }
    bool Created() const override { return m_created; }
    bool Dismissed() const override { return m_dismissed; }
    bool Activated() const override { return m_activated; }
    WindowState State() const noexcept { return m_state; }
    // The manager set, or else the scene's GlobalWindowManager, kept once found; null when there is none.
    IWindowManager* WindowManager() override;
    void SetWindowManager(IWindowManager* windowManager) override { m_windowManager = windowManager; }
    UI::WindowType WindowType() const override { return m_windowType; }
    void SetWindowType(UI::WindowType windowType) override { m_windowType = windowType; }
    UI::WindowCreateResourceType WindowCreateResourceType() const override { return m_windowCreateResourceType; }
    void SetWindowCreateResourceType(UI::WindowCreateResourceType type) override { m_windowCreateResourceType = type; }
    int32_t WindowPriority() const override { return m_windowPriority; }
    // Clamped to kMinPriority .. kMaxPriority.
    void SetWindowPriority(int32_t priority) override;

    // Builds the window once (hidden, not interactable, OnCreate, added to its manager); later calls do
    // nothing. Throws NullReferenceException when there is no manager.
    void Create() final;
    // Ends at once when the window is visible; otherwise the manager's Show.
    [[nodiscard]] tasks::Task<void> Show(bool ignoreAnimation = false) final;
    // The manager's Hide. Fails with InvalidOperationException "The window has not been created.", "The
    // window has been destroyed." or "The window is not visible.", tested in that order.
    [[nodiscard]] tasks::Task<void> Hide(bool ignoreAnimation = false) final;
    // The manager's Dismiss (the exit animation never plays), or DoDismiss at once without a manager.
    // Throws InvalidOperationException "The window[<name>] has been destroyed." at once when dismissed.
    [[nodiscard]] tasks::Task<void> Dismiss(bool ignoreAnimation = false) final;
    // Fails with "The window is not visible." when the window is not.
    [[nodiscard]] tasks::Task<void> Activate(bool ignoreAnimation = false) override;
    // Passivation takes effect before its animation plays.
    [[nodiscard]] tasks::Task<void> Passivate(bool ignoreAnimation = false) override;
    // Creates the window at its first show.
    [[nodiscard]] tasks::Task<void> DoShow(bool ignoreAnimation = false) override;
    // The window stays visible while its exit animation plays.
    [[nodiscard]] tasks::Task<void> DoHide(bool ignoreAnimation = false) override;
    // Once: removes the window from its manager and destroys its object (or releases the instance to the
    // remote-content system). A step that throws is dropped and the later steps still run.
    void DoDismiss() override;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    Window() = default;

    // By default the window takes input exactly while it is activated.
    virtual void OnActivatedChanged();
    // Wires the window's controls, once, during creation.
    virtual void OnCreate() = 0;
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnDismiss() {}

    void OnVisibilityChanged() override;

    // Writes the state and raises StateChanged, only on a change.
    void SetState(WindowState state);
    // Writes the activated flag, then OnActivatedChanged and ActivatedChanged, only on a change.
    void SetActivated(bool activated);

private:
    // Without an animation (or with ignoreAnimation) runs finish at once. Otherwise gives the animation a
    // start action (state begin) and an end action (state end, then finish), plays it and ends when the end
    // action has run.
    [[nodiscard]] tasks::Task<void> RunStep(IAnimation* animation, bool ignoreAnimation, WindowState begin,
                                            WindowState end, void (Window::*finish)());
    void FinishHide();
    void FinishActivate();

    UI::WindowType m_windowType = UI::WindowType::FULL;
    UI::WindowCreateResourceType m_windowCreateResourceType = UI::WindowCreateResourceType::Template;
    int32_t m_windowPriority = 0;
    InterfaceRef<IWindowManager> m_windowManager;
    bool m_created = false;
    bool m_dismissed = false;
    bool m_activated = false;
    WindowState m_state = WindowState::NONE;
    engine::ThreadedEvent<bool> m_activatedChanged;
    engine::ThreadedEvent<bool> m_visibilityChanged;
    engine::ThreadedEvent<> m_onDismissed;
    engine::ThreadedEvent<IWindow*, WindowState> m_stateChanged;
};

} // namespace QX::Vantel::UI
