/*
 * Creates the web services named in the settings asset, starts each and keeps it in one
 * process-wide list, which lookups scan by exact type. The list is static, so it is shared by
 * every caller and does not depend on a module instance.
 */
#include "vantel/core/apiservice/APIServiceManager.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/core/config/APIServiceConfig.h"
#include "vantel/core/apiservice/AbstractAPIService.h"
#include "vantel/core/apiservice/WorldTimeService.h"

#include <string>

namespace QX::Vantel::APIService {

std::vector<std::shared_ptr<IAPIService>>& APIServiceManager::Services()
{
    static std::vector<std::shared_ptr<IAPIService>> s_APIServices;
    return s_APIServices;
}

std::shared_ptr<IAPIService> APIServiceManager::GetService(std::type_index type)
{
    for (const std::shared_ptr<IAPIService>& service : Services()) {
        // typeid must be given the object, not the shared pointer, to yield the service's dynamic
        // type.
        const IAPIService& held = *service;
        if (std::type_index(typeid(held)) == type) {
            return service;
        }
    }
    return nullptr;
}

void APIServiceManager::Reset()
{
    // Drops only the list's references; a service held elsewhere lives on.
    Services().clear();
    WorldTimeService::ResetTime();
}

tasks::Task<void> APIServiceManager::InternalInitAsync()
{
    const Config::APIServiceConfig* config = Config::APIServiceConfig::Instance();
    if (config == nullptr) {
        throw base::NullReferenceException("The web-service settings asset is missing.");
    }
    const engine::TypeRegistry& registry = engine::TypeRegistry::Main();
    for (const std::string& name : config->AutoStartServices()) {
        // An empty name skips the lookup and fails like an unknown one. Services listed before the
        // bad entry are already started and stay registered.
        const engine::TypeInfo* type = name.empty() ? nullptr : registry.Find(name);
        std::unique_ptr<IAPIService> created = type != nullptr ? registry.Create<IAPIService>(*type) : nullptr;
        if (created == nullptr) {
            throw base::NullReferenceException("'" + name + "' names no web service.");
        }
        std::shared_ptr<IAPIService> service(std::move(created));
        tasks::Task<void> run = service->Start();
        // The run stops with its service, should the registry ever let it go.
        if (auto* tracked = dynamic_cast<base::Trackable*>(service.get())) {
            run.AttachTo(*tracked);
        }
        // Not awaited, so a slow or retrying service does not hold up the next one or the module's
        // start.
        run.Forget();
        Services().push_back(std::move(service));
    }
    co_return;
}

// The registry outlives the module, so disposal leaves it alone; Reset is what empties it.
void APIServiceManager::InternalDispose(bool) {}

} // namespace QX::Vantel::APIService
