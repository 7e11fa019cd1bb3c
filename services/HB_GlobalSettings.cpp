/*
 * Looks the asset up by name and keeps no reference to it here, so IsTestingMode does a lookup
 * each time.
 */
#include "services/HB_GlobalSettings.h"

#include "platform/content/Resources.h"

namespace Harbinet {

engine::Ref<HB_GlobalSettings> HB_GlobalSettings::Instance()
{
    return content::Resources::Load<HB_GlobalSettings>("HB_GlobalSettings");
}

bool HB_GlobalSettings::IsTestingMode()
{
    const engine::Ref<HB_GlobalSettings> settings = Instance();
    return settings && settings->EnableTestingMode;
}

} // namespace Harbinet
