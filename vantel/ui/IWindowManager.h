#pragma once
// The face of a window manager: the list of the windows it holds (in the order they were added), the
// operations that show, hide and dismiss them, and what a new window does to the one it covers.

#include "platform/tasks/Task.h"
#include "vantel/ui/ActionType.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace QX::Vantel::UI {

class IWindow;

class IWindowManager
{
public:
    virtual ~IWindowManager() = default;

    // Only an activated manager activates the windows it shows.
    virtual bool Activated() const = 0;
    virtual void SetActivated(bool value) = 0;
    // The first window of the list when it is visible, otherwise null.
    virtual IWindow* Current() = 0;
    virtual int32_t Count() = 0;
    // The visible windows, in list order.
    virtual std::vector<IWindow*> Visibles() = 0;
    // Throws IndexOutOfRangeException for an index outside [0, Count).
    virtual IWindow* Get(int32_t index) = 0;
    virtual void Add(IWindow* window) = 0;
    virtual bool Remove(IWindow* window) = 0;
    virtual IWindow* RemoveAt(int32_t index) = 0;
    virtual bool Contains(IWindow* window) = 0;
    virtual int32_t IndexOf(IWindow* window) = 0;
    virtual IWindow* Find(bool visible) = 0;
    virtual void Clear() = 0;
    [[nodiscard]] virtual tasks::Task<void> Show(IWindow* window, bool ignoreAnimation) = 0;
    [[nodiscard]] virtual tasks::Task<void> Hide(IWindow* window, bool ignoreAnimation = false) = 0;
    [[nodiscard]] virtual tasks::Task<void> Dismiss(IWindow* window) = 0;
    virtual ActionType Overlay(IWindow* previous, IWindow* current) = 0;

    // The first window that is a T, null when none.
    template <class T> T* Find()
    {
        const int32_t count = Count();
        for (int32_t i = 0; i < count; ++i) {
            if (T* typed = dynamic_cast<T*>(Get(i))) {
                return typed;
            }
        }
        return nullptr;
    }
    // The first window that is a T and whose Name equals name exactly, null when none.
    template <class T> T* Find(std::string_view name)
    {
        const int32_t count = Count();
        for (int32_t i = 0; i < count; ++i) {
            T* typed = dynamic_cast<T*>(Get(i));
            if (typed != nullptr && typed->Name() == name) {
                return typed;
            }
        }
        return nullptr;
    }
    // Every window that is a T, in list order.
    template <class T> std::vector<T*> FindAll()
    {
        std::vector<T*> found;
        const int32_t count = Count();
        for (int32_t i = 0; i < count; ++i) {
            if (T* typed = dynamic_cast<T*>(Get(i))) {
                found.push_back(typed);
            }
        }
        return found;
    }
};

} // namespace QX::Vantel::UI
