/*
 * Describes HB_GlobalSettings to the type registry with its base, a factory and its one field,
 * bound by name.
 */
#include "services/HB_GlobalSettings.h"

#include "platform/engine/TypeRegistry.h"

namespace Harbinet {

void HB_GlobalSettings::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<HB_GlobalSettings>("Harbinet.HB_GlobalSettings", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("EnableTestingMode", &HB_GlobalSettings::EnableTestingMode);
}

} // namespace Harbinet
