#pragma once
// The base of the game's configuration assets: one process-wide instance per type T (the deriving type),
// loaded through the resource manager on first access from remote content "<T's short name>.config". The slot
// is a weak handle, and a lookup that finds nothing is not remembered: a missing asset is looked up again on
// the next access.

#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "vantel/core/config/GlobalConfigLoader.h"
#include "vantel/core/resources/ResourceManager.h"
#include "vantel/core/TypeNames.h"

#include <string>

template <class T> class BaseData : public engine::Object
{
public:
    // The asset of T, loaded first when the slot holds nothing live; null while it cannot be loaded.
    static T* Instance()
    {
        if (!Slot()) {
            LoadInstanceIfAssetExists();
        }
        return Slot().get();
    }
    // Loads the asset into the slot (through the resource manager's cache); a missing asset leaves none.
    static void LoadInstanceIfAssetExists()
    {
        const std::string key = std::string(QX::Vantel::Config::GlobalConfigLoader::kContentFolder) +
                                QX::Vantel::TypeNames::ShortNameOf(typeid(T)) + ".config";
        engine::Ref<T> asset = QX::Vantel::ResourceManager::Load<T>(key, true);
        if constexpr (requires(const T& loaded) { loaded.CheckAsset(); }) {
            if (asset) {
                const std::string fault = asset->CheckAsset();
                if (!fault.empty()) {
                    engine::Debug::LogError("Configuration asset '" + key + "': " + fault);
                    // Released, so that the next access reads the content again rather than the refused copy.
                    QX::Vantel::ResourceManager::UnloadAssetByKey(key);
                    asset = {};
                }
            }
        }
        Slot() = asset;
    }

protected:
    BaseData() = default;

    // Puts asset in the slot in place of the loaded one (null empties it; the next access loads again).
    static void Replace(T* asset) { Slot() = engine::Ref<T>(asset); }

private:
    static engine::Ref<T>& Slot()
    {
        static engine::Ref<T> instance;
        return instance;
    }
};
