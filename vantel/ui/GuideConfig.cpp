/*
 * Looks a guide up by scanning the list from front to back.
 */
#include "vantel/ui/GuideConfig.h"

namespace QX::Vantel::GuideSystem {

const ::QX::Vantel::GuideSystem::GuideSettings* GuideConfig::Find(std::string_view id) const
{
    for (const ::QX::Vantel::GuideSystem::GuideSettings& settings : GuideSettings) {
        if (settings.ID == id) {
            // Points into GuideSettings, so it is valid only until that list changes.
            return &settings;
        }
    }
    return nullptr;
}

} // namespace QX::Vantel::GuideSystem
