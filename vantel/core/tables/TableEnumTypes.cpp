/*
 * Keeps the list of enumerations that table texts may name, and resolves names and C++ types
 * against it. Add takes an entry from the type registry and stores a pointer to it; both Find
 * overloads search that list alone and never fall back to the registry. The list is shared by the
 * whole process and has no lock of its own.
 */
#include "vantel/core/tables/TableEnumTypes.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/EnumInfo.h"

#include <algorithm>
#include <string>
#include <vector>

namespace QX::Vantel::Config {

namespace {

// Built on the first call, so it is ready even when used while other static objects are being
// initialised.
std::vector<const engine::EnumInfo*>& Added()
{
    static std::vector<const engine::EnumInfo*> added;
    return added;
}

} // namespace

const engine::EnumInfo& TableEnumTypes::Add(const engine::TypeRegistry& registry, std::type_index type)
{
    const engine::EnumInfo* info = registry.FindEnum(type);
    if (info == nullptr) {
        throw base::InvalidOperationException(std::string("The enumeration '") + type.name() +
                                              "' is not registered, so tables cannot name it.");
    }
    std::vector<const engine::EnumInfo*>& added = Added();
    // Compared by address, as the registry entry itself is what identifies an enumeration. The
    // first position is kept, which matters because Find by short name takes the earliest match.
    if (std::find(added.begin(), added.end(), info) == added.end()) {
        added.push_back(info);
    }
    return *info;
}

const engine::EnumInfo* TableEnumTypes::Find(std::string_view name)
{
    if (name.empty()) {
        return nullptr;
    }
    const std::vector<const engine::EnumInfo*>& added = Added();
    for (const engine::EnumInfo* info : added) {
        if (info->fullName() == name) {
            return info;
        }
    }
    // A second pass, run only when no full name matched, so a full name wins over any short one.
    // With "A.Mode" and then "B.Mode" added, "Mode" gives the first and "B.Mode" the second.
    for (const engine::EnumInfo* info : added) {
        if (ShortName(*info) == name) {
            return info;
        }
    }
    return nullptr;
}

const engine::EnumInfo* TableEnumTypes::Find(std::type_index type)
{
    for (const engine::EnumInfo* info : Added()) {
        if (info->type() == type) {
            return info;
        }
    }
    return nullptr;
}

// "QX.Vantel.Config.FieldType" gives "FieldType"; a name without a dot is returned whole.
std::string_view TableEnumTypes::ShortName(const engine::EnumInfo& info)
{
    std::string_view name = info.fullName();
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

// Drops only the pointers; the registry still holds the enumerations, and they can be added again.
void TableEnumTypes::Clear()
{
    Added().clear();
}

} // namespace QX::Vantel::Config
