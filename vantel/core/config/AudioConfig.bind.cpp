/*
 * Registers the audio settings with a factory and both private fields.
 */
#include "vantel/core/config/AudioConfig.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Config {

// Registered after DataConfig, which registers LoadType.
void AudioConfig::RegisterType(engine::TypeRegistry& registry)
{
    // The base named is engine::Object; the GlobalConfig template the class derives from does not
    // appear in the registration.
    registry.Type<AudioConfig>("QX.Vantel.Config.AudioConfig", engine::TypeGroup::Framework)
        .Base<engine::Object>()
        .Factory()
        .Field("mLoadType", &AudioConfig::mLoadType)
        .Field("mAutoPoolSounds", &AudioConfig::mAutoPoolSounds);
}

} // namespace QX::Vantel::Config
