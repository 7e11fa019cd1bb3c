/*
 * Looks up registered types by name and builds instances for CreateInstancesFromAllAssemblys,
 * which filters with Implements and then calls CreateAs.
 */
#include "vantel/utils/ReflectionUtils.h"

#include <algorithm>

namespace QX::Vantel::Utils {

const engine::TypeInfo* ReflectionUtils::GetTypeByFullName(std::string_view typeFullName, bool isShowErrorLog)
{
    (void)isShowErrorLog;
    if (typeFullName.empty()) {
        return nullptr;
    }
    return engine::TypeRegistry::Main().Find(typeFullName);
}

bool ReflectionUtils::Implements(const engine::TypeInfo& type, const engine::TypeInfo& target)
{
    const std::vector<const engine::TypeInfo*> interfaces = type.GetInterfaces();
    // Compares TypeInfo addresses, not names, so target must be the registry's own object.
    return std::find(interfaces.begin(), interfaces.end(), &target) != interfaces.end();
}

void* ReflectionUtils::CreateAs(const engine::TypeInfo& type, const engine::TypeInfo& target)
{
    // All three checks run before CreateRaw, so a refused type leaves nothing to free; interfaces
    // go first to get their own message.
    if (type.isInterface()) {
        throw base::InvalidOperationException("Cannot create an instance of an interface: '" + type.fullName() + "'.");
    }
    if (type.isAbstract()) {
        throw base::InvalidOperationException("Cannot create an abstract class: '" + type.fullName() + "'.");
    }
    if (!type.HasPublicConstructor()) {
        throw base::InvalidOperationException("No parameterless constructor defined for type '" + type.fullName() +
                                              "'.");
    }
    void* raw = type.CreateRaw();
    // The cast may shift the address, so the caller may treat the result only as a target pointer.
    // The caller owns it.
    void* cast = type.CastTo(raw, target);
    if (cast == nullptr) {
        // Deletes through raw, the pointer CreateRaw returned, since no one else holds the object
        // yet.
        type.DeleteRaw(raw);
        throw base::InvalidOperationException("The type '" + type.fullName() + "' cannot be used as '" +
                                              target.fullName() + "'.");
    }
    return cast;
}

} // namespace QX::Vantel::Utils
