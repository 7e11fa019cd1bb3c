/*
 * Registers the AppMode enum and then the environment settings with their mode, target frame rate
 * and background switch.
 */
#include "vantel/core/config/EnvironmentSettings.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Config {

void EnvironmentSettings::RegisterType(engine::TypeRegistry& registry)
{
    // Names and values are paired by hand, so a mode added to AppMode is known to the registry by
    // name only once it has an entry here.
    registry.Enum<QX::Vantel::AppMode>("QX.Vantel.AppMode", engine::TypeGroup::Framework,
                                       {{"Developing", QX::Vantel::AppMode::Developing},
                                        {"QA", QX::Vantel::AppMode::QA},
                                        {"Release", QX::Vantel::AppMode::Release}});
    registry.Type<EnvironmentSettings>("QX.Vantel.Config.EnvironmentSettings", engine::TypeGroup::Framework)
        .Base<engine::Object>()
        .Factory()
        .Field("m_AppMode", &EnvironmentSettings::m_AppMode)
        .Field("m_TargetFrame", &EnvironmentSettings::m_TargetFrame)
        .Field("m_RunInBackground", &EnvironmentSettings::m_RunInBackground);
}

} // namespace QX::Vantel::Config
