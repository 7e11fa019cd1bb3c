#pragma once
// A grid of rows by row id and columns by column id, read from its table asset. Rows are shared objects: a
// row added from another table keeps referring to the table it came from. Only the members an asset stores
// are read from it; the defaults, extra array separators, enumeration type names, importer keys and asset
// kinds are kept in memory for the code that fills them.

#include "platform/base/OrderedMap.h"
#include "vantel/core/tables/DataFieldAssetType.h"
#include "vantel/core/tables/FieldType.h"
#include "vantel/core/tables/IDataSource.h"
#include "vantel/core/tables/RowData.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Data {

class DataTable
{
public:
    using RowMap = base::OrderedMap<std::string, std::shared_ptr<RowData>>;
    template <class V> using ColumnMap = base::OrderedMap<std::string, V>;

    // Default cell text per column.
    ColumnMap<std::string> mDefaultValue;
    // The extra separators of an array column, one per deeper level.
    ColumnMap<std::vector<char16_t>> mArraySplitFormat;
    // Enumeration type name per column.
    ColumnMap<std::string> mTableEnumTypes;
    // Column keys of an importer's default-value line.
    std::vector<std::string> TableKeys;
    // Row ids of an importer.
    std::vector<std::string> TableIDs;
    ColumnMap<DataFieldAssetType> mFieldAssetTypes;

    DataTable() = default;

    // The table in asset bytes, each row referring to it (see TableDocument for the form). Throws
    // FormatException for bytes that do not read as a data table.
    static std::shared_ptr<DataTable> Analysis(std::span<const uint8_t> bytes);
    // The same from a file of that form; FileNotFoundException or IOException when it cannot be read.
    static std::shared_ptr<DataTable> Analysis(const std::filesystem::path& filePath);
    // Replaces the defaults of l_data with the non-empty texts of l_lineData under the TableKeys of the same
    // index, as far as both reach. A repeated key throws ArgumentException and leaves the defaults as they were.
    static void AnalysisDefaultValue(DataTable& l_data, std::span<const std::string> l_lineData);

    const std::string& TableName() const noexcept { return mTableName; }
    const std::vector<std::string>& RowIDs() const noexcept { return mRowIDs; }
    const std::vector<std::string>& ColumnIDs() const noexcept { return mColumnIDs; }
    // Rows by row id, in the order written.
    const RowMap& Datas() const noexcept { return mDatas; }
    const ColumnMap<Config::FieldType>& ColumnTypes() const noexcept { return mColumnTypes; }
    const ColumnMap<std::string>& Notes() const noexcept { return mNotes; }

    // None for a column without a type.
    Config::FieldType GetFieldType(const std::string& key) const;
    // Empty for a column without extra separators.
    std::vector<char16_t> GetArraySplitFormat(const std::string& key) const;
    // Nothing when the column has none.
    std::optional<std::string> GetEnumType(const std::string& key) const;
    std::optional<std::string> GetDefault(const std::string& key) const;
    void SetDefault(const std::string& key, std::string value);

    // Stores the row and appends its id to RowIDs; ignored when a row of that id is there (or data is null).
    void AddData(std::shared_ptr<RowData> data);
    // Removes the row and its id; nothing when there is none.
    void RemoveData(const std::string& key);
    // AddData of each row of table, in its row order.
    void AppendTable(const DataTable& table);

    // A new T per row in row order, filled by InitData.
    template <class T>
    requires std::derived_from<T, IDataSource> && std::default_initializable<T> std::vector<T> ToDataSource()
    const
    {
        std::vector<T> records;
        records.reserve(mDatas.Count());
        for (const auto& [id, row] : mDatas) {
            T record;
            record.InitData(*row);
            records.push_back(std::move(record));
        }
        return records;
    }
    // The same by row id.
    template <class T>
    requires std::derived_from<T, IDataSource> && std::default_initializable<T> base::OrderedMap<std::string, T>
    ToDataSourceAsDic()
    const
    {
        base::OrderedMap<std::string, T> records;
        for (const auto& [id, row] : mDatas) {
            T record;
            record.InitData(*row);
            records.Add(id, std::move(record));
        }
        return records;
    }

    static void RegisterType(engine::TypeRegistry& registry);

private:
    std::string mTableName;
    std::vector<std::string> mRowIDs;
    std::vector<std::string> mColumnIDs;
    RowMap mDatas;
    ColumnMap<Config::FieldType> mColumnTypes;
    ColumnMap<std::string> mNotes;
};

} // namespace QX::Vantel::Data
