#pragma once
// The manager of the windows of one part of the user interface. It keeps them in the order they were
// added and parents their objects under its own; that order is not the drawing order: Add draws a new
// window on top, and only the MoveTo... operations reorder list and drawing together. Showing a window
// first deals with the visible window it is compared with (see Show and Overlay), and every full-screen
// window it shows goes on a stack for Back. The stack is not kept in step with hiding and dismissal: a
// window stays on it after it was covered, hidden by code or dismissed.
//
// Only an activated manager activates the windows it shows; disabling the component deactivates the
// manager and enabling it restores the flag it had. Every manager from its first enabling until its
// destruction is listed in WindowManagers, where singleton windows are looked for. Windows that are
// destroyed without being dismissed drop out of the list.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"
#include "vantel/ui/IWindowManager.h"
#include "vantel/ui/InterfaceRef.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
class TypeInfo;
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::UI {

class IWindow;

class WindowManager : public engine::MonoBehaviour, public IWindowManager
{
public:
    static constexpr std::size_t kOpenedFullWindowsCapacity = 5;

    WindowManager();

    using IWindowManager::Find;
    using IWindowManager::FindAll;

    bool Activated() const override { return m_activated; }
    // Changes no window.
    void SetActivated(bool value) override { m_activated = value; }
    IWindow* Current() override;
    int32_t Count() final;
    std::vector<IWindow*> Visibles() final;
    int32_t VisibleCount();
    // The visible window at that position in list order; null past the last one.
    IWindow* GetVisibleWindow(int32_t index);
    // Not implemented: throws NotImplementedException.
    IWindow* Find(bool visible) final;

    // Deals with the window compared with (see Overlay), then shows and activates the window. The compared
    // window is the visible one at position 0 for a DIALOG or PROGRESS window or a negative priority, else
    // at the window's priority capped at the number of visible windows. A FULL window shown here goes on
    // the stack (once). Type and priority are read before the window's first creation.
    [[nodiscard]] tasks::Task<void> Show(IWindow* window, bool ignoreAnimation) final;
    // Passivates the window first only when it is first in the list and activated.
    [[nodiscard]] tasks::Task<void> Hide(IWindow* window, bool ignoreAnimation = false) final;
    // Logs "Dismiss <window>", passivates the window when first in the list and activated, hides it without
    // its exit animation and runs its DoDismiss.
    [[nodiscard]] tasks::Task<void> Dismiss(IWindow* window) final;
    // None without a previous window; Hide when both are FULL; Dismiss for a POPUP underneath; else None.
    ActionType Overlay(IWindow* previous, IWindow* current) final;
    // Hides the window on top of the stack and shows the one below it, if any, popping both.
    [[nodiscard]] tasks::Task<void> Back(bool ignoreAnimation = false);

    // Starts Dismiss(true) of every window without waiting, ignoring their failures, then empties the list.
    void Clear() override;
    bool Contains(IWindow* window) override;
    // -1 when absent.
    int32_t IndexOf(IWindow* window) override;
    IWindow* Get(int32_t index) override;
    // Appends the window and adopts its object (drawn on top); a listed window is left alone. Throws
    // ArgumentNullException for a null window.
    void Add(IWindow* window) override;
    // Gives the window's object up and takes it off the list; whether it was listed.
    bool Remove(IWindow* window) override;
    IWindow* RemoveAt(int32_t index) override;
    // Moves a listed window to the end of the list and draws it below all others.
    virtual void MoveToLast(IWindow* window);
    virtual void MoveToFirst(IWindow* window);
    // Moves a listed window to index and sets its drawing order to match: at 0 on top, elsewhere just below
    // the window now before it. Throws IndexOutOfRangeException, changing nothing, for an index outside
    // the list (an unlisted window may also go to Count, below the last one).
    virtual void MoveToIndex(IWindow* window, int32_t index);

    // The first window that is an instance of windowType; null for a null type.
    virtual IWindow* Find(const engine::TypeInfo* windowType);
    // The first such window whose Name equals name exactly.
    virtual IWindow* Find(std::string_view name, const engine::TypeInfo* windowType);
    virtual std::vector<IWindow*> FindAll(const engine::TypeInfo* windowType);

    // The transform of the window's object; null for a null window or one that is no component.
    virtual engine::Transform* GetTransform(IWindow* window);
    // The child's position among the manager object's direct children, searched from the last; -1 when
    // it is not one.
    virtual int32_t GetChildIndex(engine::Transform* child);
    // Parents the child under the manager's object as its last child, on the manager's render layer.
    virtual void AddChild(engine::Transform* child, bool worldPositionStays = false);
    // Moves a direct child of the manager's object to the scene root.
    virtual void RemoveChild(engine::Transform* child, bool worldPositionStays = false);

    // The live managers, in the order of their first enabling.
    static std::vector<WindowManager*> WindowManagers();
    // The first T found in the managers of WindowManagers, in order; null when none.
    template <class T> static T* FindSingletonWindow();
    // That window, or else one loaded by key through AddressableUIViewLocator; starts its Show without
    // waiting. Null when none could be found or loaded.
    template <class T> static T* ShowSingletonWindow(const std::string& view);
    // The same, loaded from a template object.
    template <class T> static T* ShowSingletonWindow(engine::GameObject* windowTemplate);

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The list, without the windows that were destroyed meanwhile.
    std::vector<InterfaceRef<IWindow>>& Windows();
    // The window after a wait; throws OperationCanceledException when it or this manager is gone.
    static IWindow* Resumed(const engine::Ref<WindowManager>& self, const InterfaceRef<IWindow>& window);
    // The window's text form for the log.
    static std::string TextOf(IWindow& window);
    static std::vector<engine::Ref<WindowManager>>& ManagerList();
    // The singleton window T, or else the one load gives; its Show started without waiting.
    template <class T, class Load> static T* ShowSingleton(const Load& load);

    bool m_lastActivated = true;
    bool m_activated = true;
    std::vector<InterfaceRef<IWindow>> m_windows;
    std::vector<InterfaceRef<IWindow>> m_openedFullWindows;
};

template <class T> T* WindowManager::FindSingletonWindow()
{
    for (WindowManager* manager : WindowManagers()) {
        if (T* window = manager->Find<T>()) {
            return window;
        }
    }
    return nullptr;
}

} // namespace QX::Vantel::UI

// ShowSingletonWindow loads through the locator, which needs the complete manager.
#include "vantel/ui/AddressableUIViewLocator.h"
