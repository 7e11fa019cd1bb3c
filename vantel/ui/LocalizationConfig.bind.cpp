/*
 * Describes the localization settings to the type registry, so that each private setting is
 * reachable there under its member name.
 */
#include "vantel/ui/LocalizationConfig.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Localization {

void LocalizationConfig::RegisterType(engine::TypeRegistry& registry)
{
    // m_DefaultLanguage, m_CountrycodeLanguages and m_SupportedLanguages all hold Language values,
    // so the language type is entered ahead of them.
    RegisterLanguage(registry);
    registry.Type<LocalizationConfig>("QX.Vantel.Localization.LocalizationConfig", engine::TypeGroup::Framework)
        .Base<engine::Object>()
        .Factory()
        .Field("m_DefaultLanguage", &LocalizationConfig::m_DefaultLanguage)
        .Field("m_UseDeviceLanguage", &LocalizationConfig::m_UseDeviceLanguage)
        .Field("m_UseLanguageFromIP", &LocalizationConfig::m_UseLanguageFromIP)
        .Field("m_CountrycodeLanguages", &LocalizationConfig::m_CountrycodeLanguages)
        .Field("m_SupportedLanguages", &LocalizationConfig::m_SupportedLanguages)
        .Field("m_AllWords", &LocalizationConfig::m_AllWords);
}

} // namespace QX::Vantel::Localization
