#pragma once
// Turns an asset key of the remote-content system, or a template object, into a view or a window. A window
// comes out inactive and bound to a manager; it is created (Window::Create) at its first show. Instances
// made by key without the component asked for are released again.

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"
#include "vantel/core/resources/ResourceManager.h"
#include "vantel/ui/IWindowManager.h"
#include "vantel/ui/InterfaceRef.h"
#include "vantel/core/WindowCreateResourceType.h"
#include "vantel/ui/WindowManager.h"

#include <string>
#include <string_view>
#include <utility>

namespace QX::Vantel::UI {

class GlobalWindowManager;

class AddressableUIViewLocator
{
public:
    AddressableUIViewLocator() = delete;

    // The cached GlobalWindowManager, or the first one of the loaded scenes (then cached). Throws
    // NotFoundException "GlobalWindowManager" when there is none.
    static GlobalWindowManager* GetDefaultWindowManager();

    // The T on a new instance of the asset under name, instantiated blocking; null (the instance released)
    // when it has none. Errors of the remote-content system pass on.
    template <class T> static T* LoadView(const std::string& name)
    {
        engine::GameObject* instance = ResourceManager::Instantiate(name);
        return TakeComponent<T>(instance);
    }
    // The same, awaited; errors fail the task.
    template <class T> [[nodiscard]] static tasks::Task<engine::Ref<T>> LoadViewAsync(std::string name)
    {
        tasks::Task<engine::Ref<engine::GameObject>> loading = ResourceManager::InstantiateAsync(std::move(name));
        engine::Ref<engine::GameObject> instance = co_await std::move(loading);
        co_return engine::Ref<T>(TakeComponent<T>(instance.get()));
    }

    template <class T> static T* LoadWindow(const std::string& name) { return LoadWindow<T>(nullptr, name); }
    // The window T on a new, deactivated instance of the asset under name, marked RemoteContent and bound
    // to windowManager (the default manager when null, whose absence throws). Null when the instance has
    // no T (it is released) or anything fails while instantiating.
    template <class T> static T* LoadWindow(IWindowManager* windowManager, const std::string& name)
    {
        IWindowManager* manager = windowManager != nullptr ? windowManager : DefaultManager();
        try {
            engine::GameObject* instance = ResourceManager::Instantiate(name);
            return BindWindow<T>(instance, *manager);
        } catch (...) {
            return nullptr;
        }
    }
    template <class T> [[nodiscard]] static tasks::Task<engine::Ref<T>> LoadWindowAsync(std::string name)
    {
        return LoadWindowAsync<T>(nullptr, std::move(name));
    }
    // As LoadWindow, awaiting the instance; failures give null.
    template <class T>
    [[nodiscard]] static tasks::Task<engine::Ref<T>> LoadWindowAsync(IWindowManager* windowManager, std::string name)
    {
        const InterfaceRef<IWindowManager> manager(windowManager != nullptr ? windowManager : DefaultManager());
        engine::Ref<engine::GameObject> instance;
        bool failed = false;
        try {
            tasks::Task<engine::Ref<engine::GameObject>> loading = ResourceManager::InstantiateAsync(std::move(name));
            instance = co_await std::move(loading);
        } catch (...) {
            failed = true;
        }
        T* window = nullptr;
        if (!failed && manager) {
            try {
                window = BindWindow<T>(instance.get(), *manager.get());
            } catch (...) {
                window = nullptr;
            }
        } else if (instance) {
            ResourceManager::UnloadInstance(instance.get());
        }
        co_return engine::Ref<T>(window);
    }
    // The window T on a plain copy of windowTemplate (destroyed on dismissal), bound to windowManager (the
    // default manager when null); the copy is deactivated. Null when there is no template or no T on it.
    template <class T>
    static T* LoadWindowWithTemplate(engine::GameObject* windowTemplate, IWindowManager* windowManager = nullptr)
    {
        IWindowManager* manager = windowManager != nullptr ? windowManager : DefaultManager();
        engine::GameObject* copy = engine::Object::Instantiate(windowTemplate);
        if (copy == nullptr) {
            return nullptr;
        }
        T* window = copy->GetComponent<T>();
        if (window != nullptr && manager != nullptr) {
            window->SetWindowManager(manager);
        }
        copy->SetActive(false);
        return window;
    }

    // The part of name before its first ".", or the whole name without one.
    static std::string Normalize(std::string_view name);

private:
    template <class T> static T* TakeComponent(engine::GameObject* instance)
    {
        if (instance == nullptr) {
            return nullptr;
        }
        T* view = instance->GetComponent<T>();
        if (view == nullptr) {
            ResourceManager::UnloadInstance(instance);
        }
        return view;
    }
    template <class T> static T* BindWindow(engine::GameObject* instance, IWindowManager& manager)
    {
        if (instance == nullptr) {
            return nullptr;
        }
        instance->SetActive(false);
        T* window = TakeComponent<T>(instance);
        if (window != nullptr) {
            window->SetWindowCreateResourceType(WindowCreateResourceType::RemoteContent);
            window->SetWindowManager(&manager);
        }
        return window;
    }

    // GetDefaultWindowManager as the interface the loaders bind windows to.
    static IWindowManager* DefaultManager();
    static engine::Ref<GlobalWindowManager>& Cached();
};

template <class T, class Load> T* WindowManager::ShowSingleton(const Load& load)
{
    T* window = FindSingletonWindow<T>();
    if (window == nullptr) {
        window = load();
    }
    if (window != nullptr) {
        window->Show(false).Forget();
    }
    return window;
}

template <class T> T* WindowManager::ShowSingletonWindow(const std::string& view)
{
    return ShowSingleton<T>([&view] { return AddressableUIViewLocator::LoadWindow<T>(view); });
}

template <class T> T* WindowManager::ShowSingletonWindow(engine::GameObject* windowTemplate)
{
    return ShowSingleton<T>(
        [windowTemplate] { return AddressableUIViewLocator::LoadWindowWithTemplate<T>(windowTemplate); });
}

} // namespace QX::Vantel::UI
