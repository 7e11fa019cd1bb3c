#pragma once
// The enumeration types that table texts may name (a configuration value's enumeration type). An
// enumeration is added here once it is registered in the type registry, and a name resolves to nothing that
// was not added, whatever else the registry holds. Entries point into the registry, which must outlive them.

#include "platform/engine/TypeRegistry.h"

#include <string_view>
#include <type_traits>
#include <typeindex>

namespace engine {
class EnumInfo;
}

namespace QX::Vantel::Config {

class TableEnumTypes
{
public:
    // Adds the enumeration E as registry knows it; adding it again does nothing. Throws
    // InvalidOperationException when registry does not know E.
    template <class E>
    requires std::is_enum_v<E>
    static const engine::EnumInfo& Add(const engine::TypeRegistry& registry = engine::TypeRegistry::Main())
    {
        return Add(registry, typeid(E));
    }
    static const engine::EnumInfo& Add(const engine::TypeRegistry& registry, std::type_index type);

    // The added enumeration whose full name is name, else the first added whose name without its namespace is
    // name; null when none is.
    static const engine::EnumInfo* Find(std::string_view name);
    static const engine::EnumInfo* Find(std::type_index type);
    // The name without its namespace: the part after the last '.'.
    static std::string_view ShortName(const engine::EnumInfo& info);

    // Forgets every added enumeration (tests).
    static void Clear();
};

} // namespace QX::Vantel::Config
