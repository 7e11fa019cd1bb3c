#pragma once
// One process-wide configuration asset per type T (the deriving type itself), loaded on first use under
// T's short type name: a built-in asset by the bare name when T declares the Resources attribute, otherwise
// remote content "<name>.config". The slot is a weak handle: an asset the engine destroyed reads as nothing
// and is loaded again on the next access; a failed lookup is not remembered either. A type with a
// CheckAsset() member has each loaded asset checked: a fault is logged and the asset is not used.

#include "platform/content/Resources.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "vantel/core/TypeNames.h"
#include "vantel/core/config/GlobalConfigAssetAttribute.h"
#include "vantel/core/config/GlobalConfigLoader.h"

#include <string>
#include <typeindex>

namespace QX::Vantel::Config {

template <class T> class GlobalConfig : public engine::Object
{
public:
    // The asset of T, loaded first when the slot holds nothing live; null when there is none.
    static T* Instance()
    {
        engine::Ref<T>& slot = Slot();
        if (!slot) {
            slot = LoadAsset();
        }
        return slot.get();
    }
    // Whether the slot holds a live asset; never loads.
    static bool HasInstanceLoaded() { return static_cast<bool>(Slot()); }
    // The same lookup as Instance(), its result (null included) stored in the slot.
    static void LoadInstanceIfAssetExists() { (void)Instance(); }

    // Built-in when T (or a base) declares kGlobalConfigAsset with AssetLoadMethod::Resources.
    static constexpr bool IsBuiltIn()
    {
        if constexpr (requires { T::kGlobalConfigAsset; }) {
            return T::kGlobalConfigAsset.AssetLoadMethod == AssetLoadMethod::Resources;
        } else {
            return false;
        }
    }

protected:
    GlobalConfig() = default;

    // Puts asset in the slot in place of the loaded one (null empties it; the next access loads again).
    static void Replace(T* asset) { Slot() = engine::Ref<T>(asset); }

private:
    static engine::Ref<T> LoadAsset()
    {
        const std::string name = TypeNames::ShortNameOf(typeid(T));
        engine::Ref<T> asset;
        if constexpr (IsBuiltIn()) {
            asset = content::Resources::Load<T>(name);
        } else {
            asset = GlobalConfigLoader::Load<T>(name + ".config");
        }
        // A type that can check its content refuses a faulty asset, naming it, instead of running on it.
        if constexpr (requires(const T& loaded) { loaded.CheckAsset(); }) {
            if (asset) {
                if (const std::string fault = asset->CheckAsset(); !fault.empty()) {
                    engine::Debug::LogError("Configuration asset '" + name + "': " + fault);
                    asset = {};
                }
            }
        }
        return asset;
    }

    static engine::Ref<T>& Slot()
    {
        static engine::Ref<T> instance;
        return instance;
    }
};

} // namespace QX::Vantel::Config
