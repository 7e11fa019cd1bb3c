/*
 * Holds one shared copy of the options, filled from the asset on first use or by an override.
 */
#include "platform/sdk/SdkSettings.h"

#include "platform/content/Resources.h"

#include <optional>

namespace sdk {

namespace {

std::optional<SdkOptions>& Slot()
{
    static std::optional<SdkOptions> options;
    return options;
}

} // namespace

const SdkOptions& SdkSettings::Current()
{
    std::optional<SdkOptions>& slot = Slot();
    if (!slot) {
        const engine::Ref<SdkSettings> asset = content::Resources::Load<SdkSettings>("SdkSettings");
        // Copies only the SdkOptions part, so the values do not depend on the asset staying
        // loaded.
        slot = asset ? static_cast<const SdkOptions&>(*asset) : SdkOptions{};
    }
    return *slot;
}

void SdkSettings::Override(const SdkOptions& options)
{
    Slot() = options;
}

void SdkSettings::Reset()
{
    Slot().reset();
}

} // namespace sdk
