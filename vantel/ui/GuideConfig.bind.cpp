/*
 * Registers the guide configuration and the Method enumeration with the type registry, so that the
 * configuration can be created and its template and guide list filled by field name.
 */
#include "vantel/ui/GuideConfig.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::GuideSystem {

void GuideConfig::RegisterType(engine::TypeRegistry& registry)
{
    constexpr auto group = engine::TypeGroup::Framework;
    registry.Enum<Method>("QX.Vantel.GuideSystem.Method", group,
                          {{"Highlight", Method::Highlight}, {"Spawn", Method::Spawn}});
    registry.Type<GuideConfig>("QX.Vantel.GuideSystem.GuideConfig", group)
        .Base<engine::Object>()
        .Factory()
        .Field("GuideTipTemplate", &GuideConfig::GuideTipTemplate)
        .Field("GuideSettings", &GuideConfig::GuideSettings);
}

} // namespace QX::Vantel::GuideSystem
