#pragma once
// One phase of the application, entered and left by ApplicationStatusManager, with the list of the
// windows that belong to it. Windows are engine objects that may go before the status does: a window that
// is gone no longer counts and is never handed out.

#include "platform/base/Delegate.h"
#include "platform/base/Lifetime.h"
#include "platform/tasks/Task.h"
#include "vantel/core/IWindow.h"

#include <any>
#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel {

// Called when the work across a scene change is done.
using ChangSceneFinish = base::Action<>;

class IApplicationStatus
{
public:
    virtual ~IApplicationStatus() = default;
    IApplicationStatus(const IApplicationStatus&) = delete;
    IApplicationStatus& operator=(const IApplicationStatus&) = delete;

    // Once, right after the manager has made the status.
    virtual void OnCreate() {}
    // A hook for entering the status with test data; nothing in the framework calls it.
    virtual void EnterStatusTestData() {}
    // The status becomes current, with the switch caller's parameters (possibly none).
    virtual void OnEnterStatus(const std::vector<std::any>& parameters) { (void)parameters; }
    // The status stops being current.
    virtual void OnExitStatus() {}
    // One update of the current status (ApplicationStatusManager::AppUpdate).
    virtual void OnUpdate() {}
    // A routine for work across a scene change. The base one calls handle (when given) at once, ignores a
    // failure of it, and ends.
    [[nodiscard]] virtual tasks::Task<void> InChangeScene(ChangSceneFinish handle);

    // Windows in the list that are still there.
    int32_t GetOpenUICounts() const;
    // A new list of those windows; isSort orders it by ascending WindowPriority (equal ones in any order).
    std::vector<UI::IWindow*> GetUIList(bool isSort = false) const;
    // The window added last (of those still there), or null when there is none.
    UI::IWindow* GetTopWindow() const;
    // The first window in list order whose Name() equals name exactly, or null.
    UI::IWindow* GetWindow(std::string_view name) const;
    // The first window in list order whose type is exactly T (not a subtype), or null.
    template <class T> T* GetWindow() const
    {
        for (UI::IWindow* window : GetUIList()) {
            if (typeid(*window) == typeid(T)) {
                return dynamic_cast<T*>(window);
            }
        }
        return nullptr;
    }

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    IApplicationStatus() = default;

    // Subclasses fill the list: a window is appended (again, when added twice) and removed by its first
    // entry. A window that is an engine object is dropped from the list once it is destroyed.
    void AddWindow(UI::IWindow* window);
    void RemoveWindow(const UI::IWindow* window);

private:
    struct WindowEntry
    {
        UI::IWindow* window = nullptr;
        // Set for windows whose liveness can be told (engine objects).
        bool tracked = false;
        base::LifeToken token;

        UI::IWindow* Get() const { return !tracked || token.Alive() ? window : nullptr; }
    };

    // 1 when w's priority minus b's is above 0, -1 when below, 0 when equal.
    static int32_t SortWindows(const UI::IWindow& w, const UI::IWindow& b);

    std::vector<WindowEntry> m_uiList;
};

} // namespace QX::Vantel
