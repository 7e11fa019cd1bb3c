#pragma once
// How remote configuration assets load. The resource manager installs its loader here when it starts;
// until then they come straight from the content system, where configuration assets live under "Config/".

#include "platform/content/ContentException.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <string>
#include <typeindex>

namespace QX::Vantel::Config {

class GlobalConfigLoader
{
public:
    // Loads the asset stored under key as type, synchronously; null when it cannot.
    using RemoteLoader = std::function<engine::Object*(const std::string& key, std::type_index type)>;

    GlobalConfigLoader() = delete;

    // Replaces the loader; an empty one restores the content-system default.
    static void SetRemoteLoader(RemoteLoader loader);
    static bool HasRemoteLoader();

    // The asset under key ("<Type>.config") as a T, or null, without a message, when it cannot be loaded.
    template <class T> static engine::Ref<T> Load(const std::string& key)
    {
        if (HasRemoteLoader()) {
            return engine::Ref<T>(dynamic_cast<T*>(CallRemoteLoader(key, typeid(T))));
        }
        try {
            return content::ContentSystem::Main().Load<T>(std::string(kContentFolder) + key);
        } catch (const content::ContentException&) {
            return {};
        }
    }

    static constexpr const char* kContentFolder = "Config/";

private:
    static engine::Object* CallRemoteLoader(const std::string& key, std::type_index type);
};

} // namespace QX::Vantel::Config
