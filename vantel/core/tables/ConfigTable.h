#pragma once

#include "platform/base/OrderedMap.h"
#include "vantel/core/tables/SingleField.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Config {

// A named map from key to one typed value, read from its table asset.
class ConfigTable
{
public:
    using FieldMap = base::OrderedMap<std::string, SingleField>;

    ConfigTable() = default;

    // The table in asset bytes (see TableDocument for the form). Throws FormatException for bytes that do not
    // read as a configuration table.
    static std::shared_ptr<ConfigTable> Analysis(std::span<const uint8_t> bytes);

    const std::string& Name() const noexcept { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    // Values by key, in the order written.
    const FieldMap& Datas() const noexcept { return mDatas; }
    FieldMap& Datas() noexcept { return mDatas; }

    static void RegisterType(engine::TypeRegistry& registry);

private:
    std::string mName = "New ConfigTable";
    FieldMap mDatas;
};

} // namespace QX::Vantel::Config
