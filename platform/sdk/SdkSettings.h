#pragma once
// The stand-ins' own settings (built-in asset "SdkSettings"): how the local ad network fills and how long
// its adverts last, what the attribution SDK reports after a start, the ids the MV SDK and the device
// answer, and how large an analytics file may grow. A missing asset gives the defaults of SdkOptions.

#include "platform/engine/Object.h"
#include "platform/sdk/SdkOptions.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace sdk {

class SdkSettings : public engine::Object, public SdkOptions
{
public:
    SdkSettings() = default;

    // The values of the built-in asset, or the defaults when there is none; read once and kept (tests:
    // until Reset).
    static const SdkOptions& Current();
    // Tests: replaces the values in use.
    static void Override(const SdkOptions& options);
    // Forgets the values read or overridden.
    static void Reset();

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace sdk
