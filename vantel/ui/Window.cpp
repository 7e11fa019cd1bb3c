/*
 * Carries a window through creation, showing, activation, passivation, hiding and dismissal. Show,
 * Hide and Dismiss pass the request to the window manager, which calls back DoShow, DoHide,
 * Activate, Passivate and DoDismiss; those change the flags and the object, and report progress
 * through SetState. Steps that may animate share RunStep, which holds back the finishing work
 * until the animation ends. The created, dismissed and activated flags decide which calls do
 * nothing and which fail.
 */
#include "vantel/ui/Window.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "vantel/core/resources/ResourceManager.h"
#include "vantel/ui/GlobalWindowManager.h"
#include "vantel/ui/IAnimation.h"

#include <algorithm>
#include <exception>

namespace QX::Vantel::UI {

namespace {

constexpr const char* kNotCreated = "The window has not been created.";
constexpr const char* kDestroyed = "The window has been destroyed.";
constexpr const char* kNotVisible = "The window is not visible.";

// A failing handler is dropped for the raise; the window step goes on.
void DropFailure(std::exception_ptr) noexcept {}

// Runs one step of dismissal; its failure does not keep the later steps from running.
template <class Step> void RunDismissStep(Step&& step) noexcept
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace

// The scene search repeats on each call until a manager is found or set.
IWindowManager* Window::WindowManager()
{
    if (!m_windowManager) {
        if (GlobalWindowManager* global = engine::Object::FindObjectOfType<GlobalWindowManager>()) {
            m_windowManager = global;
        }
    }
    return m_windowManager.get();
}

void Window::SetWindowPriority(int32_t priority)
{
    m_windowPriority = std::clamp(priority, kMinPriority, kMaxPriority);
}

void Window::SetState(WindowState state)
{
    if (m_state == state) {
        return;
    }
    // The state is written before the event, so a handler that reads State() sees the new value.
    m_state = state;
    m_stateChanged.InvokeEach(DropFailure, this, state);
}

void Window::SetActivated(bool activated)
{
    if (m_activated == activated) {
        return;
    }
    // The order matters to handlers: when ActivatedChanged is raised, the flag is set and
    // OnActivatedChanged has already adjusted the window's input.
    m_activated = activated;
    OnActivatedChanged();
    m_activatedChanged.InvokeEach(DropFailure, activated);
}

void Window::OnActivatedChanged()
{
    // Needs a canvas group on the object; without one the exception passes up through
    // SetActivated.
    SetInteractable(m_activated);
}

void Window::OnVisibilityChanged()
{
    // The value is read from the object's active flag at this moment, not inferred from whether
    // enabling or disabling led here.
    m_visibilityChanged.InvokeEach(DropFailure, Visibility());
}

void Window::Create()
{
    if (m_created) {
        return;
    }
    SetState(WindowState::CREATE_BEGIN);
    SetVisibility(false);
    SetInteractable(m_activated);
    OnCreate();
    IWindowManager* manager = WindowManager();
    if (manager == nullptr) {
        throw base::NullReferenceException();
    }
    manager->Add(this);
    // Set only after the manager has taken the window, so a throw from OnCreate or a missing
    // manager leaves it uncreated.
    m_created = true;
    SetState(WindowState::CREATE_END);
}

tasks::Task<void> Window::Show(bool ignoreAnimation)
{
    if (Visibility()) {
        co_return;
    }
    IWindowManager* manager = WindowManager();
    if (manager == nullptr) {
        throw base::NullReferenceException();
    }
    tasks::Task<void> showing = manager->Show(this, ignoreAnimation);
    co_await std::move(showing);
}

tasks::Task<void> Window::Hide(bool ignoreAnimation)
{
    if (!m_created) {
        throw base::InvalidOperationException(kNotCreated);
    }
    if (m_dismissed) {
        throw base::InvalidOperationException(kDestroyed);
    }
    if (!Visibility()) {
        throw base::InvalidOperationException(kNotVisible);
    }
    IWindowManager* manager = WindowManager();
    if (manager == nullptr) {
        throw base::NullReferenceException();
    }
    tasks::Task<void> hiding = manager->Hide(this, ignoreAnimation);
    co_await std::move(hiding);
}

tasks::Task<void> Window::Dismiss(bool ignoreAnimation)
{
    (void)ignoreAnimation;
    // This method is not a coroutine, which is why the exception leaves the call itself; a
    // co_await in the body would move it into the task.
    if (m_dismissed) {
        throw base::InvalidOperationException("The window[" + Name() + "] has been destroyed.");
    }
    if (IWindowManager* manager = WindowManager()) {
        return manager->Dismiss(this);
    }
    DoDismiss();
    return tasks::CompletedTask();
}

tasks::Task<void> Window::RunStep(IAnimation* animation, bool ignoreAnimation, WindowState begin, WindowState end,
                                  void (Window::*finish)())
{
    // Without an animation the begin and end states are skipped as well, so StateChanged handlers
    // cannot count on seeing them for every show or hide.
    if (ignoreAnimation || animation == nullptr) {
        if (finish != nullptr) {
            (this->*finish)();
        }
        co_return;
    }
    tasks::TaskCompletionSource<void> ended;
    // The animation can outlive the window, so its actions hold a reference they can test instead
    // of a bare this. Both must be set before Play, or an early report would be missed.
    const engine::Ref<Window> self(this);
    animation->OnStart([self, begin] {
        if (self) {
            self->SetState(begin);
        }
    });
    animation->OnEnd([self, end, finish, ended]() mutable {
        if (!self) {
            // Ends the wait as cancelled; otherwise the awaiting step would stay pending after the
            // window is gone.
            ended.TrySetCanceled();
            return;
        }
        try {
            self->SetState(end);
            if (finish != nullptr) {
                (self.get()->*finish)();
            }
            ended.TrySetResult();
        } catch (...) {
            // A failure in the finishing work is handed to the awaiting step and does not escape
            // into the animation's code.
            ended.TrySetException(std::current_exception());
        }
    });
    animation->Play();
    co_await ended;
}

tasks::Task<void> Window::DoShow(bool ignoreAnimation)
{
    if (!m_created) {
        Create();
    }
    // OnShow runs while the object is still hidden, so content prepared there is in place when the
    // window appears. The enter animation then plays on a visible window.
    OnShow();
    SetVisibility(true);
    SetState(WindowState::VISIBLE);
    tasks::Task<void> entering = RunStep(EnterAnimation(), ignoreAnimation, WindowState::ENTER_ANIMATION_BEGIN,
                                         WindowState::ENTER_ANIMATION_END, nullptr);
    co_await std::move(entering);
}

void Window::FinishHide()
{
    // OnHide comes last, when the object is inactive and handlers have been told of INVISIBLE.
    SetVisibility(false);
    SetState(WindowState::INVISIBLE);
    OnHide();
}

tasks::Task<void> Window::DoHide(bool ignoreAnimation)
{
    tasks::Task<void> exiting = RunStep(ExitAnimation(), ignoreAnimation, WindowState::EXIT_ANIMATION_BEGIN,
                                        WindowState::EXIT_ANIMATION_END, &Window::FinishHide);
    co_await std::move(exiting);
}

// Runs after the activation animation, so by default the window takes no input until that
// animation has ended.
void Window::FinishActivate()
{
    SetActivated(true);
    SetState(WindowState::ACTIVATED);
}

tasks::Task<void> Window::Activate(bool ignoreAnimation)
{
    if (!Visibility()) {
        throw base::InvalidOperationException(kNotVisible);
    }
    if (m_activated) {
        co_return;
    }
    tasks::Task<void> activating =
        RunStep(ActivationAnimation(), ignoreAnimation, WindowState::ACTIVATION_ANIMATION_BEGIN,
                WindowState::ACTIVATION_ANIMATION_END, &Window::FinishActivate);
    co_await std::move(activating);
}

tasks::Task<void> Window::Passivate(bool ignoreAnimation)
{
    if (!Visibility()) {
        throw base::InvalidOperationException(kNotVisible);
    }
    if (!m_activated) {
        co_return;
    }
    SetActivated(false);
    SetState(WindowState::PASSIVATED);
    tasks::Task<void> passivating =
        RunStep(PassivationAnimation(), ignoreAnimation, WindowState::PASSIVATION_ANIMATION_BEGIN,
                WindowState::PASSIVATION_ANIMATION_END, nullptr);
    co_await std::move(passivating);
}

void Window::DoDismiss()
{
    if (m_dismissed) {
        return;
    }
    // Handlers of DISMISS_BEGIN still see Dismissed() as false; OnDismiss and the steps after it
    // see true.
    RunDismissStep([this] { SetState(WindowState::DISMISS_BEGIN); });
    // Set before the hooks and events below, so a call to DoDismiss from one of them returns at
    // once.
    m_dismissed = true;
    RunDismissStep([this] { OnDismiss(); });
    m_onDismissed.InvokeEach(DropFailure);
    RunDismissStep([this] {
        IWindowManager* manager = WindowManager();
        if (manager == nullptr) {
            // Caught by RunDismissStep, so a missing manager does not stop the object from being
            // destroyed.
            throw base::NullReferenceException();
        }
        // Comes before destruction so that the manager can still reach the window's transform and
        // detach it.
        manager->Remove(this);
    });
    RunDismissStep([this] {
        if (!IsThere()) {
            return;
        }
        if (m_windowCreateResourceType == UI::WindowCreateResourceType::RemoteContent) {
            ResourceManager::UnloadInstance(gameObject());
        } else {
            engine::Object::Destroy(gameObject());
        }
    });
    RunDismissStep([this] { SetState(WindowState::DISMISS_END); });
}

} // namespace QX::Vantel::UI
