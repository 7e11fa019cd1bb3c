/*
 * Keeps a list of windows and runs the sequences that show, hide and dismiss them. Show first
 * hides or dismisses the window that Overlay says must give way, then shows the new one and
 * activates it if the manager itself is activated. Each sequence is a coroutine that holds
 * references and tests them after waiting, since the manager or a window may be destroyed
 * meanwhile. Full windows are also recorded on a stack that Back uses to return to the one before.
 * Live managers are tracked in a static list.
 */
#include "vantel/ui/WindowManager.h"

#include "platform/base/CompositeFormat.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/core/IWindow.h"
#include "vantel/ui/UIView.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

namespace QX::Vantel::UI {

namespace {

// Lets a started step run on without an owner, dropping its failure.
tasks::Task<void> Quietly(tasks::Task<void> step)
{
    try {
        co_await std::move(step);
    } catch (...) {
    }
}

bool IsInstanceOf(IWindow* window, const engine::TypeInfo& type)
{
    // The cast goes from the interface to the engine object behind it; a window that is not an
    // engine object matches no type.
    auto* object = dynamic_cast<engine::Object*>(window);
    return object != nullptr && type.FromObject(*object) != nullptr;
}

} // namespace

WindowManager::WindowManager()
{
    m_openedFullWindows.reserve(kOpenedFullWindowsCapacity);
}

std::vector<engine::Ref<WindowManager>>& WindowManager::ManagerList()
{
    // Created on first use, so it does not depend on the initialization order of other static
    // objects.
    static std::vector<engine::Ref<WindowManager>> managers;
    return managers;
}

std::vector<WindowManager*> WindowManager::WindowManagers()
{
    std::vector<engine::Ref<WindowManager>>& managers = ManagerList();
    // Prunes destroyed managers, then returns a separate vector, so a caller can loop over it
    // while managers are added or removed.
    std::erase_if(managers, [](const engine::Ref<WindowManager>& manager) { return !manager; });
    std::vector<WindowManager*> live;
    live.reserve(managers.size());
    for (const engine::Ref<WindowManager>& manager : managers) {
        live.push_back(manager.get());
    }
    return live;
}

void WindowManager::OnEnable()
{
    SetActivated(m_lastActivated);
    std::vector<engine::Ref<WindowManager>>& managers = ManagerList();
    // Enabling can happen many times, but a manager is listed once. Disabling leaves it listed;
    // OnDestroy takes it out.
    if (std::find(managers.begin(), managers.end(), this) == managers.end()) {
        managers.emplace_back(this);
    }
}

void WindowManager::OnDisable()
{
    // Saved before the flag is cleared, so that OnEnable can restore the activation the manager
    // had.
    m_lastActivated = Activated();
    SetActivated(false);
}

void WindowManager::OnDestroy()
{
    std::erase_if(ManagerList(),
                  [this](const engine::Ref<WindowManager>& manager) { return !manager || manager.get() == this; });
}

// Drops destroyed windows before returning the list, so each call may shorten it. An index or
// iterator obtained earlier may no longer fit after another call, including indirect ones through
// Contains, IndexOf or Count.
std::vector<InterfaceRef<IWindow>>& WindowManager::Windows()
{
    std::erase_if(m_windows, [](const InterfaceRef<IWindow>& window) { return !window; });
    return m_windows;
}

IWindow* WindowManager::Current()
{
    std::vector<InterfaceRef<IWindow>>& windows = Windows();
    if (windows.empty()) {
        return nullptr;
    }
    IWindow* first = windows.front().get();
    // Only the front entry counts: when it is hidden the result is null, even if a later window is
    // visible.
    return first->Visibility() ? first : nullptr;
}

int32_t WindowManager::Count()
{
    return static_cast<int32_t>(Windows().size());
}

std::vector<IWindow*> WindowManager::Visibles()
{
    // List order is kept, so index 0 of the result is the visible window nearest the front; Show
    // relies on this to find the window at a given priority.
    std::vector<IWindow*> visibles;
    for (const InterfaceRef<IWindow>& window : Windows()) {
        if (window->Visibility()) {
            visibles.push_back(window.get());
        }
    }
    return visibles;
}

int32_t WindowManager::VisibleCount()
{
    return static_cast<int32_t>(Visibles().size());
}

IWindow* WindowManager::GetVisibleWindow(int32_t index)
{
    const std::vector<IWindow*> visibles = Visibles();
    // An index out of range gives null here, unlike Get, which throws.
    return index >= 0 && index < static_cast<int32_t>(visibles.size()) ? visibles[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

IWindow* WindowManager::Find(bool visible)
{
    (void)visible;
    throw base::NotImplementedException();
}

bool WindowManager::Contains(IWindow* window)
{
    return IndexOf(window) >= 0;
}

int32_t WindowManager::IndexOf(IWindow* window)
{
    if (window == nullptr) {
        return -1;
    }
    const std::vector<InterfaceRef<IWindow>>& windows = Windows();
    const auto found = std::find(windows.begin(), windows.end(), window);
    return found == windows.end() ? -1 : static_cast<int32_t>(found - windows.begin());
}

IWindow* WindowManager::Get(int32_t index)
{
    const std::vector<InterfaceRef<IWindow>>& windows = Windows();
    if (index < 0 || index >= static_cast<int32_t>(windows.size())) {
        throw base::IndexOutOfRangeException();
    }
    return windows[static_cast<std::size_t>(index)].get();
}

void WindowManager::Add(IWindow* window)
{
    if (window == nullptr) {
        throw base::ArgumentNullException("window");
    }
    // A window already listed is left where it is, both in the list and in the scene.
    if (Contains(window)) {
        return;
    }
    m_windows.emplace_back(window);
    AddChild(GetTransform(window));
}

bool WindowManager::Remove(IWindow* window)
{
    if (window == nullptr) {
        throw base::ArgumentNullException("window");
    }
    // Detaching does not depend on the list: an unlisted window under this manager is still
    // detached, and the result only tells whether it was listed.
    RemoveChild(GetTransform(window));
    const int32_t index = IndexOf(window);
    if (index < 0) {
        return false;
    }
    m_windows.erase(m_windows.begin() + index);
    return true;
}

IWindow* WindowManager::RemoveAt(int32_t index)
{
    // Get throws on a bad index before anything has changed, and it has just pruned the list, so
    // the index still fits the erase below.
    IWindow* window = Get(index);
    RemoveChild(GetTransform(window));
    m_windows.erase(m_windows.begin() + index);
    return window;
}

void WindowManager::Clear()
{
    // Works on a copy, because each dismissal can reach Remove and change m_windows during the
    // loop.
    const std::vector<InterfaceRef<IWindow>> windows = Windows();
    for (const InterfaceRef<IWindow>& window : windows) {
        if (!window) {
            continue;
        }
        try {
            // Quietly drops a failure that arrives through the task, while the catch below takes
            // one thrown by the call itself.
            Quietly(window->Dismiss(true)).Forget();
        } catch (...) {
            // A window dismissed already throws at once; the others are still dismissed.
        }
    }
    // The list is emptied without waiting for the dismissals. One that finishes later finds its
    // window unlisted, and Remove then only detaches it.
    m_windows.clear();
}

void WindowManager::MoveToFirst(IWindow* window)
{
    MoveToIndex(window, 0);
}

void WindowManager::MoveToIndex(IWindow* window, int32_t index)
{
    if (window == nullptr) {
        throw base::ArgumentNullException("window");
    }
    std::vector<InterfaceRef<IWindow>>& windows = Windows();
    const int32_t oldIndex = IndexOf(window);
    const int32_t count = static_cast<int32_t>(windows.size());
    // A listed window must land inside the list; an unlisted one may be drawn below the last.
    const int32_t limit = oldIndex >= 0 ? count - 1 : count;
    if (index < 0 || index > limit) {
        throw base::IndexOutOfRangeException();
    }
    if (oldIndex >= 0 && oldIndex != index) {
        // The index is the final position, counted after the erase: moving A to 2 in A, B, C
        // leaves B, C and then gives B, C, A.
        InterfaceRef<IWindow> moved = windows[static_cast<std::size_t>(oldIndex)];
        windows.erase(windows.begin() + oldIndex);
        windows.insert(windows.begin() + index, std::move(moved));
    }
    engine::Transform* own = GetTransform(window);
    if (own == nullptr) {
        return;
    }
    if (index == 0) {
        // Sibling order runs against list order here: later siblings are drawn on top, so index 0
        // becomes the last sibling.
        own->SetAsLastSibling();
        return;
    }
    // Places the window just beneath the one before it in the list. With siblings C, B, A at 0, 1,
    // 2, moving C from 2 to 1 finds A at 2 and uses 1, since taking C out lowers A by one. Moving
    // A from 0 to 1 finds B at 1 and keeps 1, which gives C, A, B.
    const int32_t above = GetChildIndex(GetTransform(windows[static_cast<std::size_t>(index - 1)].get()));
    own->SetSiblingIndex(above - (oldIndex >= index ? 1 : 0));
}

void WindowManager::MoveToLast(IWindow* window)
{
    if (window == nullptr) {
        throw base::ArgumentNullException("window");
    }
    std::vector<InterfaceRef<IWindow>>& windows = Windows();
    const int32_t oldIndex = IndexOf(window);
    if (oldIndex >= 0 && oldIndex != static_cast<int32_t>(windows.size()) - 1) {
        InterfaceRef<IWindow> moved = windows[static_cast<std::size_t>(oldIndex)];
        windows.erase(windows.begin() + oldIndex);
        windows.push_back(std::move(moved));
    }
    if (engine::Transform* own = GetTransform(window)) {
        // The first sibling is drawn beneath the others. An unlisted window changes only its place
        // in the scene.
        own->SetAsFirstSibling();
    }
}

// Returns the first match in list order; a null type matches nothing.
IWindow* WindowManager::Find(const engine::TypeInfo* windowType)
{
    if (windowType == nullptr) {
        return nullptr;
    }
    for (const InterfaceRef<IWindow>& window : Windows()) {
        if (IsInstanceOf(window.get(), *windowType)) {
            return window.get();
        }
    }
    return nullptr;
}

IWindow* WindowManager::Find(std::string_view name, const engine::TypeInfo* windowType)
{
    if (windowType == nullptr) {
        return nullptr;
    }
    for (const InterfaceRef<IWindow>& window : Windows()) {
        if (IsInstanceOf(window.get(), *windowType) && window->Name() == name) {
            return window.get();
        }
    }
    return nullptr;
}

std::vector<IWindow*> WindowManager::FindAll(const engine::TypeInfo* windowType)
{
    std::vector<IWindow*> found;
    if (windowType == nullptr) {
        return found;
    }
    for (const InterfaceRef<IWindow>& window : Windows()) {
        if (IsInstanceOf(window.get(), *windowType)) {
            found.push_back(window.get());
        }
    }
    return found;
}

engine::Transform* WindowManager::GetTransform(IWindow* window)
{
    if (window == nullptr) {
        return nullptr;
    }
    try {
        // A view is asked through its own accessor, which gives null once it is destroyed. For
        // another component, a throw is treated as having no transform.
        if (auto* view = dynamic_cast<UIView*>(window)) {
            return view->Transform();
        }
        if (auto* component = dynamic_cast<engine::Component*>(window)) {
            return component->transform();
        }
    } catch (...) {
    }
    return nullptr;
}

int32_t WindowManager::GetChildIndex(engine::Transform* child)
{
    const engine::Transform* own = transform();
    if (child == nullptr || own == nullptr) {
        return -1;
    }
    for (int32_t i = own->childCount() - 1; i >= 0; --i) {
        if (own->GetChild(i) == child) {
            return i;
        }
    }
    // Means either that there is no transform or that it is not a direct child of this manager.
    return -1;
}

void WindowManager::AddChild(engine::Transform* child, bool worldPositionStays)
{
    engine::Transform* own = transform();
    // A window already under this manager keeps its layer and its place among the siblings.
    if (child == nullptr || own == nullptr || child->parent() == own) {
        return;
    }
    child->gameObject()->SetLayer(gameObject()->layer());
    child->SetParent(own, worldPositionStays);
    child->SetAsLastSibling();
}

void WindowManager::RemoveChild(engine::Transform* child, bool worldPositionStays)
{
    // Only a direct child is detached, so a window that has since been moved under another parent
    // stays there.
    if (child != nullptr && child->parent() != nullptr && child->parent() == transform()) {
        child->SetParent(nullptr, worldPositionStays);
    }
}

// Decides what happens to the window being covered. A full window gives way to another full one by
// hiding, so it can return later; a popup is dismissed whatever covers it. A dialog over a full
// window gives None, and the full window stays visible beneath.
ActionType WindowManager::Overlay(IWindow* previous, IWindow* current)
{
    if (previous == nullptr) {
        return ActionType::None;
    }
    if (current != nullptr && previous->WindowType() == WindowType::FULL && current->WindowType() == WindowType::FULL) {
        return ActionType::Hide;
    }
    return previous->WindowType() == WindowType::POPUP ? ActionType::Dismiss : ActionType::None;
}

// Called after a wait, before the window is used again. If the manager or the window was destroyed
// meanwhile, the sequence ends as cancelled.
IWindow* WindowManager::Resumed(const engine::Ref<WindowManager>& self, const InterfaceRef<IWindow>& window)
{
    if (!self || !window) {
        throw base::OperationCanceledException();
    }
    return window.get();
}

std::string WindowManager::TextOf(IWindow& window)
{
    if (auto* object = dynamic_cast<engine::Object*>(&window)) {
        // The lookup uses the object's dynamic type, so a derived window is reported under its own
        // type name; an unregistered type leaves just the object's name.
        if (const engine::TypeInfo* type = engine::TypeRegistry::Main().Find(typeid(*object))) {
            return object->name() + " (" + type->fullName() + ")";
        }
        return object->name();
    }
    return window.Name();
}

tasks::Task<void> WindowManager::Show(IWindow* window, bool ignoreAnimation)
{
    if (window == nullptr) {
        throw base::ArgumentNullException("window");
    }
    // These references live in the coroutine's frame, so they can still be tested after each wait,
    // when the raw pointers may be stale.
    const engine::Ref<WindowManager> self(this);
    const InterfaceRef<IWindow> shown(window);
    int32_t position = 0;
    const WindowType type = window->WindowType();
    const int32_t priority = window->WindowPriority();
    if (type != WindowType::DIALOG && type != WindowType::PROGRESS && priority > 0) {
        // Priority counts places from the front among the visible windows. With three visible,
        // priority 2 selects the third; with one visible it is cut to 1, where GetVisibleWindow
        // finds nothing and no window gives way. Dialogs and progress windows use position 0.
        position = std::min(priority, VisibleCount());
    }
    const InterfaceRef<IWindow> previous(GetVisibleWindow(position));
    if (previous) {
        const ActionType action = Overlay(previous.get(), window);
        if (action == ActionType::Hide || action == ActionType::Dismiss) {
            // A popup to be dismissed is hidden first too, so its exit animation can play; the
            // dismissal then starts on a hidden window and is not awaited. It is tested again
            // before that, as hiding may have destroyed it.
            tasks::Task<void> hiding = previous->Hide(ignoreAnimation);
            co_await std::move(hiding);
            if (action == ActionType::Dismiss && previous) {
                previous->Dismiss(false).Forget();
            }
            window = Resumed(self, shown);
        }
    }
    if (!window->Visibility()) {
        tasks::Task<void> showing = window->DoShow(ignoreAnimation);
        co_await std::move(showing);
        window = Resumed(self, shown);
        // Keeps a full window from being stacked twice, so that Back does not meet the same window
        // again.
        const bool stacked =
            std::find(m_openedFullWindows.begin(), m_openedFullWindows.end(), window) != m_openedFullWindows.end();
        if (window->WindowType() == WindowType::FULL && !stacked) {
            m_openedFullWindows.emplace_back(window);
        }
    }
    // A manager that is not activated still shows windows but leaves them without activation.
    if (Activated() && !window->Activated()) {
        tasks::Task<void> activating = window->Activate(ignoreAnimation);
        co_await std::move(activating);
    }
}

tasks::Task<void> WindowManager::Hide(IWindow* window, bool ignoreAnimation)
{
    if (window == nullptr) {
        throw base::ArgumentNullException("window");
    }
    const engine::Ref<WindowManager> self(this);
    const InterfaceRef<IWindow> hidden(window);
    // Passivation comes before hiding because Passivate fails on a window that is no longer
    // visible.
    if (IndexOf(window) == 0 && window->Activated()) {
        tasks::Task<void> passivating = window->Passivate(false);
        co_await std::move(passivating);
        window = Resumed(self, hidden);
    }
    // Passivating may already have led to the window being hidden. Dismiss also relies on this
    // test: a hidden window goes straight to DoDismiss.
    if (window->Visibility()) {
        tasks::Task<void> hiding = window->DoHide(ignoreAnimation);
        co_await std::move(hiding);
    }
}

tasks::Task<void> WindowManager::Dismiss(IWindow* window)
{
    if (window == nullptr) {
        throw base::ArgumentNullException("window");
    }
    engine::Debug::Log(base::Format("Dismiss {0}", TextOf(*window)));
    const engine::Ref<WindowManager> self(this);
    const InterfaceRef<IWindow> dismissed(window);
    // A dismissed window never plays its exit animation.
    tasks::Task<void> hiding = Hide(window, true);
    co_await std::move(hiding);
    window = Resumed(self, dismissed);
    // DoDismiss calls back Remove on the window's manager, so the list is not edited here.
    window->DoDismiss();
}

// Leaves the latest full window for the one stacked below it. With A, B stacked, B is popped and
// hidden, then A is popped and shown, and Show stacks A again if it had been hidden. With A alone,
// A is hidden and nothing replaces it.
tasks::Task<void> WindowManager::Back(bool ignoreAnimation)
{
    if (m_openedFullWindows.empty()) {
        co_return;
    }
    const engine::Ref<WindowManager> self(this);
    const InterfaceRef<IWindow> top = m_openedFullWindows.back();
    m_openedFullWindows.pop_back();
    if (top) {
        tasks::Task<void> hiding = top->Hide(ignoreAnimation);
        co_await std::move(hiding);
        // Only the manager is tested, since the hidden window is not used again but the stack
        // below belongs to the manager.
        if (!self) {
            throw base::OperationCanceledException();
        }
    }
    if (m_openedFullWindows.empty()) {
        co_return;
    }
    const InterfaceRef<IWindow> below = m_openedFullWindows.back();
    m_openedFullWindows.pop_back();
    if (below) {
        tasks::Task<void> showing = below->Show(ignoreAnimation);
        co_await std::move(showing);
    }
}

} // namespace QX::Vantel::UI
