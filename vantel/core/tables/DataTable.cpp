/*
 * Builds data tables from asset bytes or a file and edits them in memory. The file overload only
 * loads bytes and passes them on; the byte overload checks the document, fills the column data and
 * then creates the rows, each tied to the new table. Afterwards AddData and RemoveData change
 * mDatas and mRowIDs together, and AppendTable goes through AddData. The per-column getters return
 * copies, or an empty result for an unknown column.
 */
#include "vantel/core/tables/DataTable.h"

#include "platform/base/Exceptions.h"
#include "vantel/core/tables/TableDocument.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace QX::Vantel::Data {

namespace {

using Json = TableDocument::Json;

[[noreturn]] void Fail(const std::string& message)
{
    throw base::FormatException("Table asset: " + message);
}

// Returns the member when it is null or an object and throws FormatException otherwise, so callers
// need only test is_object. The result refers into document, which must outlive it.
const Json& MapMember(const Json& document, std::string_view name)
{
    const Json& map = TableDocument::Member(document, name);
    if (!map.is_null() && !map.is_object()) {
        Fail("'" + std::string(name) + "' is not a map.");
    }
    return map;
}

} // namespace

std::shared_ptr<DataTable> DataTable::Analysis(std::span<const uint8_t> bytes)
{
    const Json document = TableDocument::Parse(bytes);
    // The id the document gives its table, if it has one; the row loop below uses it to check each
    // row's mTable.
    const std::optional<int64_t> tableId =
        TableDocument::CheckObject(document, typeid(DataTable), "the data table",
                                   {"mTableName", "mRowIDs", "mColumnIDs", "mDatas", "mColumnTypes", "mNotes"});
    auto table = std::make_shared<DataTable>();
    table->mTableName = TableDocument::Text(TableDocument::Member(document, "mTableName"), "mTableName");
    table->mRowIDs = TableDocument::TextList(TableDocument::Member(document, "mRowIDs"), "mRowIDs");
    table->mColumnIDs = TableDocument::TextList(TableDocument::Member(document, "mColumnIDs"), "mColumnIDs");
    table->mNotes = TableDocument::TextMapOf(TableDocument::Member(document, "mNotes"), "mNotes");
    const Json& types = MapMember(document, "mColumnTypes");
    if (types.is_object()) {
        for (const auto& [column, type] : types.items()) {
            table->mColumnTypes.Add(column, TableDocument::FieldTypeOf(type, "mColumnTypes." + column));
        }
    }
    const Json& rows = MapMember(document, "mDatas");
    // A null mDatas is accepted: the table keeps its names, ids and column types but has no rows.
    if (!rows.is_object()) {
        return table;
    }
    for (const auto& [rowId, object] : rows.items()) {
        const std::string what = "the row '" + rowId + "'";
        (void)TableDocument::CheckObject(object, typeid(RowData), what, {"mTable", "mDatas", "mDataKey"});
        const Json& owner = TableDocument::Member(object, "mTable");
        // A row may leave its owner null, but a reference to anything other than this table is an
        // error.
        if (!owner.is_null() && !TableDocument::IsReferenceTo(owner, tableId)) {
            Fail(what + " does not refer to the table that holds it.");
        }
        const Json& dataKey = TableDocument::Member(object, "mDataKey");
        // The map key decides the row id. A stored mDataKey may be null or repeat it: under the
        // key 101, the text 102 throws.
        if (!dataKey.is_null() && TableDocument::Text(dataKey, rowId + ".mDataKey") != rowId) {
            Fail(what + " names another row id in 'mDataKey'.");
        }
        // The row gets its owner from table, not from the document, so a row with a null mTable is
        // tied to it as well.
        auto row = std::make_shared<RowData>(rowId, table);
        row->Datas() = TableDocument::TextMapOf(TableDocument::Member(object, "mDatas"), rowId + ".mDatas");
        table->mDatas.Add(rowId, std::move(row));
    }
    return table;
}

std::shared_ptr<DataTable> DataTable::Analysis(const std::filesystem::path& filePath)
{
    std::error_code error;
    // The error_code overload does not throw filesystem_error, so a missing path, a directory or a
    // failed status query ends as FileNotFoundException.
    if (!std::filesystem::is_regular_file(filePath, error)) {
        throw base::FileNotFoundException(filePath.string());
    }
    std::ifstream in(filePath, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Tested after the read because a stream that did not open simply yields no bytes; without
    // this, an unreadable file would reach the parser as an empty one.
    if (in.bad() || !in.is_open()) {
        throw base::IOException("Cannot read the table file '" + filePath.string() + "'.");
    }
    return Analysis(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

void DataTable::AnalysisDefaultValue(DataTable& l_data, std::span<const std::string> l_lineData)
{
    // Built apart and moved in at the end, so an exception from Add leaves l_data unchanged.
    ColumnMap<std::string> defaults;
    // With TableKeys id, hp, mp and the line "", "10", count is 2: id is skipped as empty, hp gets
    // "10" and mp has no default, even if it had one before.
    const std::size_t count = std::min(l_lineData.size(), l_data.TableKeys.size());
    for (std::size_t index = 0; index < count; ++index) {
        if (!l_lineData[index].empty()) {
            defaults.Add(l_data.TableKeys[index], l_lineData[index]);
        }
    }
    l_data.mDefaultValue = std::move(defaults);
}

Config::FieldType DataTable::GetFieldType(const std::string& key) const
{
    const Config::FieldType* type = mColumnTypes.Find(key);
    return type == nullptr ? Config::FieldType::None : *type;
}

std::vector<char16_t> DataTable::GetArraySplitFormat(const std::string& key) const
{
    const std::vector<char16_t>* separators = mArraySplitFormat.Find(key);
    return separators == nullptr ? std::vector<char16_t>() : *separators;
}

std::optional<std::string> DataTable::GetEnumType(const std::string& key) const
{
    const std::string* name = mTableEnumTypes.Find(key);
    return name == nullptr ? std::nullopt : std::optional<std::string>(*name);
}

std::optional<std::string> DataTable::GetDefault(const std::string& key) const
{
    const std::string* text = mDefaultValue.Find(key);
    return text == nullptr ? std::nullopt : std::optional<std::string>(*text);
}

void DataTable::SetDefault(const std::string& key, std::string value)
{
    // Unlike AnalysisDefaultValue, this stores an empty text too, and GetDefault then returns ""
    // instead of nothing.
    mDefaultValue.Set(key, std::move(value));
}

void DataTable::AddData(std::shared_ptr<RowData> data)
{
    if (!data || mDatas.ContainsKey(data->DataKey())) {
        return;
    }
    // Copied first, because data is null once it has been moved into the map and the id is still
    // needed for mRowIDs.
    const std::string key = data->DataKey();
    mDatas.Add(key, std::move(data));
    mRowIDs.push_back(key);
}

void DataTable::RemoveData(const std::string& key)
{
    if (!mDatas.Remove(key)) {
        return;
    }
    // An asset's mRowIDs is read separately from its rows, so the id may not be listed; erasing
    // end() would be undefined.
    const auto found = std::find(mRowIDs.begin(), mRowIDs.end(), key);
    if (found != mRowIDs.end()) {
        mRowIDs.erase(found);
    }
}

// Adds rows only, not column ids, types or defaults. Where both tables have an id, the row already
// here stays. Added rows are shared, so a later change to one shows in both tables.
void DataTable::AppendTable(const DataTable& table)
{
    // A snapshot, so appending a table to itself walks a stable list.
    std::vector<std::shared_ptr<RowData>> rows;
    for (const auto& [id, row] : table.mDatas) {
        rows.push_back(row);
    }
    for (std::shared_ptr<RowData>& row : rows) {
        AddData(std::move(row));
    }
}

} // namespace QX::Vantel::Data
