#pragma once
// The services' global settings (built-in asset "HB_GlobalSettings"): whether this build runs the services'
// testing settings and the analytics SDK's verbose logging.

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace Harbinet {

class HB_GlobalSettings : public engine::Object
{
public:
    HB_GlobalSettings() = default;

    // The built-in asset, looked up again at every call while it is missing (then empty).
    static engine::Ref<HB_GlobalSettings> Instance();
    // Testing mode of the build; off when the asset is missing.
    static bool IsTestingMode();

    static void RegisterType(engine::TypeRegistry& registry);

    bool EnableTestingMode = false;
};

} // namespace Harbinet
