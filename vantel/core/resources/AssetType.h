#pragma once
// The asset type of a load, carried through the provider interface, which cannot have virtual templates.
// Of<T>() gives one descriptor per T whose loaders call the content system's typed loads.

#include "platform/content/ContentSystem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

#include <string>
#include <string_view>
#include <typeindex>

namespace QX::Vantel {

struct AssetType
{
    using LoadNow = engine::Ref<engine::Object> (*)(content::ContentSystem& system, std::string_view key);
    using LoadLater = tasks::Task<engine::Ref<engine::Object>> (*)(content::ContentSystem& system, std::string key);
    using IsInstance = bool (*)(const engine::Object* obj);

    std::type_index type;
    // Blocking load; throws ContentException as ContentSystem::Load does.
    LoadNow loadNow;
    // Awaited load; fails as ContentSystem::LoadAsync does.
    LoadLater loadLater;
    // Whether obj is a T.
    IsInstance isInstance;

    // The descriptor of T (any type ContentSystem::Load<T> takes).
    template <class T> static const AssetType& Of()
    {
        static const AssetType kType{typeid(T), &Now<T>, &Later<T>, &Is<T>};
        return kType;
    }

private:
    template <class T> static bool Is(const engine::Object* obj) { return dynamic_cast<const T*>(obj) != nullptr; }
    template <class T> static engine::Ref<engine::Object> Now(content::ContentSystem& system, std::string_view key)
    {
        return engine::Ref<engine::Object>(system.Load<T>(key));
    }
    template <class T>
    static tasks::Task<engine::Ref<engine::Object>> Later(content::ContentSystem& system, std::string key)
    {
        tasks::Task<engine::Ref<T>> loading = system.LoadAsync<T>(std::move(key));
        engine::Ref<T> asset = co_await std::move(loading);
        co_return engine::Ref<engine::Object>(asset);
    }
};

} // namespace QX::Vantel
