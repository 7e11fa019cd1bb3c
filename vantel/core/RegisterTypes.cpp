/*
 * Wires the core into the program in three separate steps: types go into the engine's registry,
 * members into the script domain, and start hooks into the frame loop. RegisterTypes uses the
 * registry itself as its record of earlier work, so a repeated call with the same registry stops
 * early. Bind and AddStartHooks keep no such record and pass everything on again at each call. The
 * hooks are only handed over here; the loop runs them later, at their own timing.
 */
#include "vantel/core/RegisterTypes.h"

#include "platform/engine/Loop.h"
#include "platform/engine/RegisterTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/core/ApplicationManager.h"
#include "vantel/core/ApplicationStatusManager.h"
#include "vantel/core/BehaviourExtend.h"
#include "vantel/core/BehaviourManager.h"
#include "vantel/core/IApplicationStatus.h"
#include "vantel/core/IModule.h"
#include "vantel/core/MemoryManager.h"
#include "vantel/core/ObjectPool.h"
#include "vantel/core/ReplayManager.h"
#include "vantel/core/apiservice/APIServiceManager.h"
#include "vantel/core/apiservice/AbstractAPIService.h"
#include "vantel/core/apiservice/ISOCodeService.h"
#include "vantel/core/apiservice/WorldTimeAPI.h"
#include "vantel/core/apiservice/WorldTimeService.h"
#include "vantel/core/config/APIServiceConfig.h"
#include "vantel/core/config/AudioConfig.h"
#include "vantel/core/config/CryptoConfig.h"
#include "vantel/core/config/DataConfig.h"
#include "vantel/core/config/EngineConfig.h"
#include "vantel/core/config/EnvironmentSettings.h"
#include "vantel/core/config/PathConfig.h"
#include "vantel/core/config/ResourceConfig.h"
#include "vantel/core/events/EventManager.h"
#include "vantel/core/resources/HotUpdateStatus.h"
#include "vantel/core/resources/ResourceManager.h"
#include "vantel/core/runtime/ConditionBase.h"
#include "vantel/core/runtime/Condition_InputMouseButton.h"
#include "vantel/core/scenes/CameraFade.h"
#include "vantel/core/scenes/LoadingSceneManager.h"
#include "vantel/core/tables/ConfigManager.h"
#include "vantel/core/tables/ConfigTable.h"
#include "vantel/core/tables/DataManager.h"
#include "vantel/core/tables/DataTable.h"
#include "vantel/core/tables/RowData.h"
#include "vantel/core/tables/SingleField.h"

namespace QX::Vantel {

void RegisterTypes(engine::TypeRegistry& registry)
{
    // Runs on every call, even when the core's types are already present, because the check for
    // them comes after it.
    engine::RegisterTypes(registry);
    // IModule stands for the whole set, being the first core type entered below. A new core type
    // belongs after this check, or it would be registered again on each call.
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
    APIService::APIServiceManager::RegisterType(registry);
    APIService::AbstractAPIService::RegisterType(registry);
    APIService::WorldTimeService::RegisterType(registry);
    APIService::ISOCodeService::RegisterType(registry);
    ::WorldTimeAPI::RegisterType(registry);
    Config::ResourceConfig::RegisterType(registry);
    ResourceManager::RegisterType(registry);
    Data::DataTable::RegisterType(registry);
    Data::RowData::RegisterType(registry);
    Data::DataManager::RegisterType(registry);
    Config::SingleField::RegisterType(registry);
    Config::ConfigTable::RegisterType(registry);
    Config::ConfigManager::RegisterType(registry);
    CameraFade::RegisterType(registry);
    LoadingSceneManager::RegisterType(registry);
    BehaviourExtend::RegisterType(registry);
    BehaviourManager::RegisterType(registry);
    // MemoryManager and ReplayManager name IModule as their base, and it is already in the
    // registry by this point.
    MemoryManager::RegisterType(registry);
    ReplayManager::RegisterType(registry);
    Runtime::ConditionBase::RegisterType(registry);
    Runtime::Condition_InputMouseButton::RegisterType(registry);
    IApplicationStatus::RegisterType(registry);
    ApplicationStatusManager::RegisterType(registry);
    HotUpdateStatus::RegisterType(registry);
    // The remote configuration assets of the core, loadable through the resource manager.
    ResourceManager::AddConfigType<Config::DataConfig>();
    // AddConfigType is given no registry, so these calls are made again for each new registry
    // passed in.
    ResourceManager::AddConfigType<Config::AudioConfig>();
    ResourceManager::AddConfigType<Config::PathConfig>();
}

void Bind(script::ScriptDomain& domain)
{
    ApplicationManager::Bind(domain);
    EventManager::Bind(domain);
    Config::CryptoConfig::Bind(domain);
    // Scripts get the text-key forms of AddPool and Spawn, along with Despawn; removing pools and
    // Dispose stay on the native side.
    ObjectPool::Bind(domain);
}

void AddStartHooks()
{
    // The timing value sets the order, not the sequence of these two calls: the environment
    // settings are applied before the scene loads, so they are in place when the host starts
    // itself afterwards.
    engine::Loop::AddStartHook(engine::StartHookTiming::BeforeSceneLoad,
                               &Config::EnvironmentSettings::ApplyEnvironmentSettings);
    engine::Loop::AddStartHook(engine::StartHookTiming::AfterSceneLoad, &ApplicationManager::AutoInitialize);
}

} // namespace QX::Vantel
