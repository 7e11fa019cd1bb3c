/*
 * Adds the sdk types on top of the interface ones, whose registration runs at every call, before
 * the check.
 */
#include "platform/sdk/RegisterTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/SdkSettings.h"
#include "platform/ui/RegisterTypes.h"

namespace sdk {

void RegisterTypes(engine::TypeRegistry& registry)
{
    ui::RegisterTypes(registry);
    // SdkSettings stands for both types: once it is found, AdOverlay is not registered either.
    if (registry.Find<SdkSettings>() != nullptr) {
        return;
    }
    SdkSettings::RegisterType(registry);
    AdOverlay::RegisterType(registry);
}

} // namespace sdk
