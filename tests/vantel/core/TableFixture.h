#pragma once
// The table types registered in the main type registry (once per program), and an enumeration that tables may
// name. Tests that read table assets or enumeration values build on these.

#include "platform/engine/TypeRegistry.h"
#include "vantel/core/tables/ConfigManager.h"
#include "vantel/core/tables/ConfigTable.h"
#include "vantel/core/tables/DataManager.h"
#include "vantel/core/tables/DataTable.h"
#include "vantel/core/RegisterTypes.h"
#include "vantel/core/tables/RowData.h"
#include "vantel/core/tables/SingleField.h"
#include "vantel/core/tables/TableEnumTypes.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace QX::Vantel::testing {

enum class Fruit
{
    Apple = 0,
    Pear = 5,
    Plum = 6
};

// An enumeration the registry knows and tables are not told of.
enum class Hidden
{
    Secret = 1
};

inline void RegisterTableTypes()
{
    engine::TypeRegistry& registry = engine::TypeRegistry::Main();
    RegisterTypes(registry);
    if (registry.Find<Data::DataTable>() == nullptr) {
        Data::DataTable::RegisterType(registry);
        Data::RowData::RegisterType(registry);
        Data::DataManager::RegisterType(registry);
        Config::SingleField::RegisterType(registry);
        Config::ConfigTable::RegisterType(registry);
        Config::ConfigManager::RegisterType(registry);
    }
    if (registry.FindEnum(typeid(Fruit)) == nullptr) {
        registry.Enum<Fruit>("Tests.Tables.Fruit", engine::TypeGroup::Game,
                             {{"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}, {"Plum", Fruit::Plum}});
        registry.Enum<Hidden>("Tests.Tables.Hidden", engine::TypeGroup::Game, {{"Secret", Hidden::Secret}});
    }
    Config::TableEnumTypes::Add<Fruit>(registry);
}

inline std::span<const uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace QX::Vantel::testing
