#pragma once

#include "platform/engine/ThreadedEvent.h"
#include "platform/tasks/Task.h"
#include "vantel/core/WindowCreateResourceType.h"
#include "vantel/core/WindowState.h"
#include "vantel/core/WindowType.h"

#include <cstdint>
#include <string>

namespace QX::Vantel::UI {

class IWindowManager;

// A window: created once, shown, hidden, activated and passivated through its window manager, dismissed
// once. Declared in the core, whose application statuses list windows and read only Name and WindowPriority;
// the presentation framework's windows implement it.
class IWindow
{
public:
    virtual ~IWindow() = default;

    // The scene object becomes active (true) or inactive (false).
    virtual engine::ThreadedEvent<bool>& VisibilityChanged() = 0;
    // The activated flag changed.
    virtual engine::ThreadedEvent<bool>& ActivatedChanged() = 0;
    // Once, during dismissal.
    virtual engine::ThreadedEvent<>& OnDismissed() = 0;
    // On every change of the window's state.
    virtual engine::ThreadedEvent<IWindow*, WindowState>& StateChanged() = 0;

    // For the framework's windows, the name of the window's scene object.
    virtual std::string Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual bool Created() const = 0;
    virtual bool Dismissed() const = 0;
    virtual bool Visibility() const = 0;
    virtual bool Activated() const = 0;
    // The manager that holds the window; null when there is none.
    virtual IWindowManager* WindowManager() = 0;
    virtual void SetWindowManager(IWindowManager* windowManager) = 0;
    virtual UI::WindowType WindowType() const = 0;
    virtual void SetWindowType(UI::WindowType windowType) = 0;
    virtual UI::WindowCreateResourceType WindowCreateResourceType() const = 0;
    virtual void SetWindowCreateResourceType(UI::WindowCreateResourceType type) = 0;
    // The window's priority; a higher one is shown above a lower one.
    virtual int32_t WindowPriority() const = 0;
    virtual void SetWindowPriority(int32_t priority) = 0;

    virtual void Create() = 0;
    [[nodiscard]] virtual tasks::Task<void> Show(bool ignoreAnimation = false) = 0;
    [[nodiscard]] virtual tasks::Task<void> Hide(bool ignoreAnimation = false) = 0;
    [[nodiscard]] virtual tasks::Task<void> Dismiss(bool ignoreAnimation = false) = 0;
    [[nodiscard]] virtual tasks::Task<void> Activate(bool ignoreAnimation = false) = 0;
    [[nodiscard]] virtual tasks::Task<void> Passivate(bool ignoreAnimation = false) = 0;
    [[nodiscard]] virtual tasks::Task<void> DoShow(bool ignoreAnimation = false) = 0;
    [[nodiscard]] virtual tasks::Task<void> DoHide(bool ignoreAnimation = false) = 0;
    virtual void DoDismiss() = 0;
};

} // namespace QX::Vantel::UI
