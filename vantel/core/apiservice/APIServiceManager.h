#pragma once
// The web-service module. Its registry is one process-wide list of services in order of addition; a
// service, once added, stays for the process. Every member is static and may be used before the module
// is installed.

#include "platform/tasks/Task.h"
#include "vantel/core/apiservice/IAPIService.h"
#include "vantel/core/ModuleBase.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::APIService {

class APIServiceManager final : public ModuleBase<APIServiceManager>
{
public:
    APIServiceManager() = default;

    // The first registered service whose exact type is `type` (a derived type does not match); null when
    // there is none.
    static std::shared_ptr<IAPIService> GetService(std::type_index type);
    template <class T> static std::shared_ptr<T> GetService()
    {
        return std::dynamic_pointer_cast<T>(GetService(typeid(T)));
    }
    // The registered T, or a new T appended to the registry (not started).
    template <class T> static std::shared_ptr<T> GetServiceAndCreateIfNull()
    {
        if (std::shared_ptr<T> found = GetService<T>()) {
            return found;
        }
        std::shared_ptr<T> created = std::make_shared<T>();
        Services().push_back(created);
        return created;
    }
    // False when no T is registered, else whether it holds data.
    template <class T> static bool IsServiceAvailable()
    {
        const std::shared_ptr<T> found = GetService<T>();
        return found != nullptr && found->IsAvailable();
    }

    // Empties the registry and forgets the world time (tests and engine restarts).
    static void Reset();

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    // Starts the settings' services in order, without waiting for any answer, and registers each. Fails
    // when the settings asset is missing or an entry names no service type.
    [[nodiscard]] tasks::Task<void> InternalInitAsync() override;
    void InternalDispose(bool disposing) override;

private:
    static std::vector<std::shared_ptr<IAPIService>>& Services();
};

} // namespace QX::Vantel::APIService
