#include "vantel/core/RegisterTypes.h"

#include "platform/engine/Loop.h"
#include "platform/engine/RegisterTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/core/APIServiceConfig.h"
#include "vantel/core/ApplicationManager.h"
#include "vantel/core/AudioConfig.h"
#include "vantel/core/CryptoConfig.h"
#include "vantel/core/DataConfig.h"
#include "vantel/core/EngineConfig.h"
#include "vantel/core/EnvironmentSettings.h"
#include "vantel/core/IModule.h"
#include "vantel/core/PathConfig.h"

namespace QX::Vantel {

void RegisterTypes(engine::TypeRegistry& registry)
{
    engine::RegisterTypes(registry);
    if (registry.Find<IModule>() != nullptr) {
        return;
    }
    // Module types register with .Base<IModule>(), so the host can create them by name as modules.
    registry.Type<IModule>("QX.Vantel.IModule", engine::TypeGroup::Framework);
    ApplicationManager::RegisterType(registry);
    Config::EngineConfig::RegisterType(registry);
    Config::EnvironmentSettings::RegisterType(registry);
    Config::CryptoConfig::RegisterType(registry);
    Config::DataConfig::RegisterType(registry);
    Config::AudioConfig::RegisterType(registry);
    Config::PathConfig::RegisterType(registry);
    Config::APIServiceConfig::RegisterType(registry);
}

void AddStartHooks()
{
    engine::Loop::AddStartHook(engine::StartHookTiming::BeforeSceneLoad,
                               &Config::EnvironmentSettings::ApplyEnvironmentSettings);
    engine::Loop::AddStartHook(engine::StartHookTiming::AfterSceneLoad, &ApplicationManager::AutoInitialize);
}

} // namespace QX::Vantel
