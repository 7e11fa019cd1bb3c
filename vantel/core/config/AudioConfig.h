#pragma once

#include "vantel/core/config/GlobalConfig.h"
#include "vantel/core/config/LoadType.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Config {

// The audio settings (remote asset "AudioConfig.config"); the audio module reads neither field.
class AudioConfig : public GlobalConfig<AudioConfig>
{
public:
    AudioConfig() = default;

    static void RegisterType(engine::TypeRegistry& registry);

private:
    LoadType mLoadType = LoadType::Lazy;
    bool mAutoPoolSounds = true;
};

} // namespace QX::Vantel::Config
