#pragma once
// One row of a data table: cell texts by column id, read through the cell codec when asked for. A missing
// column gives the type's default (or nothing) without an error; any failure to read a cell becomes an error
// whose message names the getter, the column id and the row id, then the underlying error.

#include "platform/base/OrderedMap.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "vantel/core/tables/CellArray.h"
#include "vantel/core/tables/CellValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Data {

class DataTable;

class RowData
{
public:
    using CellMap = base::OrderedMap<std::string, std::string>;

    // An empty row with that id, owned by table (held weakly: a row does not keep its table alive).
    RowData(std::string key, const std::shared_ptr<DataTable>& table);
    explicit RowData(const std::shared_ptr<DataTable>& table);

    // Cell texts by column id, in the order written.
    const CellMap& Datas() const noexcept { return mDatas; }
    CellMap& Datas() noexcept { return mDatas; }
    // The owning table; null once it is gone.
    std::shared_ptr<DataTable> Table() const { return mTable.lock(); }
    const std::string& DataKey() const noexcept { return mDataKey; }

    // 0, false or the zero vector or colour for a missing column.
    int32_t GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    engine::Vector2 GetVector2(const std::string& key) const;
    engine::Vector3 GetVector3(const std::string& key) const;
    engine::Color GetColor(const std::string& key) const;
    // Nothing for a missing column.
    std::optional<std::vector<int32_t>> GetIntArray(const std::string& key) const;
    std::optional<std::vector<float>> GetFloatArray(const std::string& key) const;
    std::optional<std::vector<bool>> GetBoolArray(const std::string& key) const;
    std::optional<std::vector<engine::Vector2>> GetVector2Array(const std::string& key) const;
    std::optional<std::vector<engine::Vector3>> GetVector3Array(const std::string& key) const;
    std::optional<std::vector<std::string>> GetStringArray(const std::string& key) const;
    // The cell text as stored; nothing for a missing column. Never fails.
    std::optional<std::string> GetString(const std::string& key) const;

    // The cell read as a nested array of the column's FieldType, one level per separator of the table's
    // GetArraySplitFormat(key) after '|'; nothing for a missing column.
    std::optional<Config::CellArray> GetArray(const std::string& key) const;
    // GetArray(key) seen as items of T (see CellArray::As); nothing when that is nothing. An array of another
    // item type fails.
    template <class T> std::optional<std::vector<T>> GetArray(const std::string& key) const
    {
        std::optional<Config::CellArray> array = GetArray(key);
        if (!array) {
            return std::nullopt;
        }
        return array->As<T>();
    }

    // "{[id : text][id : text]}" in the order of the cell map.
    std::string ToString() const;

    // Registered without a factory: a row is made with its table.
    static void RegisterType(engine::TypeRegistry& registry);

private:
    std::weak_ptr<DataTable> mTable;
    CellMap mDatas;
    std::string mDataKey;
};

} // namespace QX::Vantel::Data
