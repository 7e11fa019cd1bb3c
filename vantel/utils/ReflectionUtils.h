#pragma once
// Finding types at run time, over the engine's type registry and the details described for it
// (TypeDetails::Main). The assemblies of the original runtime are the registry's type groups.

#include "platform/base/Exceptions.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/utils/TypeDetails.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace QX::Vantel::Utils {

class ReflectionUtils
{
public:
    ReflectionUtils() = delete;

    // The registered type of that full name, or null (also for an empty name). The engine's and the
    // framework's types are searched first, then the game's; full names are unique in the registry, so
    // the first hit is the only one. isShowErrorLog has no effect: nothing is logged for a missing name.
    static const engine::TypeInfo* GetTypeByFullName(std::string_view typeFullName, bool isShowErrorLog = false);

    // One new instance of every listed type whose implemented interfaces include T (T itself excluded),
    // by assembly and type order, each made with its public parameterless constructor. Empty when T is not
    // a registered interface. A matching type that is abstract, an interface or has no public
    // parameterless constructor fails the whole call with InvalidOperationException.
    template <class T> static std::vector<std::unique_ptr<T>> CreateInstancesFromAllAssemblys()
    {
        static_assert(std::has_virtual_destructor_v<T>, "instances are deleted through the interface");
        const TypeDetails& details = TypeDetails::Main();
        const engine::TypeInfo* target = details.registry().Find<T>();
        std::vector<std::unique_ptr<T>> instances;
        if (target == nullptr || !target->isInterface()) {
            return instances;
        }
        for (const engine::TypeInfo* type : details.Types()) {
            if (type != target && Implements(*type, *target)) {
                std::unique_ptr<T> made(static_cast<T*>(CreateAs(*type, *target)));
                instances.push_back(std::move(made));
            }
        }
        return instances;
    }

private:
    static bool Implements(const engine::TypeInfo& type, const engine::TypeInfo& target);
    // A new instance of type as a pointer to target; throws when type cannot be made.
    static void* CreateAs(const engine::TypeInfo& type, const engine::TypeInfo& target);
};

} // namespace QX::Vantel::Utils
