#pragma once

#include "platform/content/Prefab.h"
#include "platform/engine/Ref.h"
#include "vantel/core/config/GlobalConfig.h"
#include "vantel/ui/GuideSettings.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::GuideSystem {

using GuideSettingsList = std::vector<GuideSettings>;

// The guide system's configuration, remote content "GuideConfig.config": the tip template and the guides.
// The game's tutorial texts have a configuration type of the same short name; that one is never loaded
// under this key, so the key holds this type's asset.
class GuideConfig : public Config::GlobalConfig<GuideConfig>
{
public:
    GuideConfig() = default;

    // The template of the tip object.
    engine::Ref<content::Prefab> GuideTipTemplate;
    // Searched in order; the first guide of an ID is the one that runs.
    GuideSettingsList GuideSettings;

    // The first guide whose ID equals id; null when none.
    const ::QX::Vantel::GuideSystem::GuideSettings* Find(std::string_view id) const;

    // Registers the Method enumeration too.
    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::GuideSystem
