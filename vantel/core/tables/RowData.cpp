/*
 * Turns the cell texts of one table row into typed values, parsing them anew on every call. Apart
 * from GetString, which copies the text directly, the getters hand a column name, an error prefix
 * and a reader to ReadCell, which does the lookup and rewraps failures. A missing column is not an
 * error: scalar getters return a default value, while array and text getters return nullopt, which
 * stays distinct from an empty cell. Only GetArray needs the owning table, for the column's type
 * and separators.
 */
#include "vantel/core/tables/RowData.h"

#include "platform/base/Exceptions.h"
#include "vantel/core/tables/DataTable.h"
#include "vantel/core/tables/Format.h"
#include "vantel/core/tables/ParseTool.h"

#include <exception>
#include <string_view>
#include <utility>

namespace QX::Vantel::Data {

namespace {

// The cell under key read by read; Result{} for a missing column. A failure becomes the getter's error.
template <class Result, class Read>
Result ReadCell(const RowData& row, const std::string& key, std::string_view prefix, bool withContent, Read read)
{
    const std::string* text = row.Datas().Find(key);
    if (text == nullptr) {
        // For the array getters Result is an optional, so this is nullopt, while a present but
        // empty cell goes on to the reader and gives an empty array. For GetInt both cases end as
        // 0; for GetBool a missing column is false but an empty cell throws.
        return Result{};
    }
    try {
        // The conversion wraps a reader's vector into the optional where needed, and sits inside
        // the try with the read.
        return Result(read(*text));
    } catch (const std::exception& error) {
        // The original exception type is lost; callers see base::Exception with its text appended.
        // GetInt("hp") on row "5" with the cell "x" begins "SingleData GetInt Error <- key :
        // ->hp<-  singleDataName : ->5<- content: ->x<- ".
        std::string message = std::string(prefix) + key + "<-  singleDataName : ->" + row.DataKey();
        // Only GetInt, GetIntArray and GetBool ask for the content. Vector and colour errors show
        // the failing text anyway, because Format puts it in its own message.
        if (withContent) {
            message += "<- content: ->" + *text;
        }
        message += "<- \n";
        message += error.what();
        throw base::Exception(std::move(message));
    }
}

} // namespace

RowData::RowData(std::string key, const std::shared_ptr<DataTable>& table) : mTable(table), mDataKey(std::move(key)) {}

// Leaves mDataKey at its default, so errors raised by such a row carry no key passed in by the
// creator.
RowData::RowData(const std::shared_ptr<DataTable>& table) : mTable(table) {}

int32_t RowData::GetInt(const std::string& key) const
{
    return ReadCell<int32_t>(*this, key, "SingleData GetInt Error <- key : ->", true, &Format::ToInt);
}

std::optional<std::vector<int32_t>> RowData::GetIntArray(const std::string& key) const
{
    return ReadCell<std::optional<std::vector<int32_t>>>(*this, key, "SingleData GetIntArray Error <- key : ->", true,
                                                         &Format::ToIntArray);
}

float RowData::GetFloat(const std::string& key) const
{
    return ReadCell<float>(*this, key, "SingleData GetFloat Error :-><- key :->", false, &Format::ToFloat);
}

std::optional<std::vector<float>> RowData::GetFloatArray(const std::string& key) const
{
    return ReadCell<std::optional<std::vector<float>>>(*this, key, "SingleData GetFloatArray Error :-><- key :->",
                                                       false, &Format::ToFloatArray);
}

bool RowData::GetBool(const std::string& key) const
{
    return ReadCell<bool>(*this, key, "SingleData GetBool Error TableName is :-><- key->", true, &Format::ToBool);
}

std::optional<std::vector<bool>> RowData::GetBoolArray(const std::string& key) const
{
    return ReadCell<std::optional<std::vector<bool>>>(*this, key, "SingleData GetBoolArray Error :-><- key :->", false,
                                                      &Format::ToBoolArray);
}

engine::Vector2 RowData::GetVector2(const std::string& key) const
{
    return ReadCell<engine::Vector2>(*this, key, "SingleData GetVector2 Error :-><- key->", false, &Format::ToVector2);
}

std::optional<std::vector<engine::Vector2>> RowData::GetVector2Array(const std::string& key) const
{
    return ReadCell<std::optional<std::vector<engine::Vector2>>>(*this, key, "SingleData GetVector2 Error :-><- key->",
                                                                 false, &Format::ToVector2Array);
}

engine::Vector3 RowData::GetVector3(const std::string& key) const
{
    return ReadCell<engine::Vector3>(*this, key, "SingleData GetVector3 Error :-><- key->", false, &Format::ToVector3);
}

std::optional<std::vector<engine::Vector3>> RowData::GetVector3Array(const std::string& key) const
{
    return ReadCell<std::optional<std::vector<engine::Vector3>>>(
        *this, key, "SingleData GetVector3Array Error :-><- key->", false, &Format::ToVector3Array);
}

engine::Color RowData::GetColor(const std::string& key) const
{
    return ReadCell<engine::Color>(*this, key, "SingleData GetColor Error :-><- key->", false, &Format::ToColor);
}

std::optional<std::vector<std::string>> RowData::GetStringArray(const std::string& key) const
{
    return ReadCell<std::optional<std::vector<std::string>>>(*this, key, "SingleData GetStringArray Error :-><- key->",
                                                             false, &Format::ToStringArray);
}

std::optional<std::string> RowData::GetString(const std::string& key) const
{
    // Nothing is parsed and so nothing can fail to parse, which is why this getter does without
    // ReadCell and its error text.
    const std::string* text = mDatas.Find(key);
    return text == nullptr ? std::nullopt : std::optional<std::string>(*text);
}

std::optional<Config::CellArray> RowData::GetArray(const std::string& key) const
{
    // Failures are reported under the name GetStringArray2, which is the one to search for in a
    // log.
    return ReadCell<std::optional<Config::CellArray>>(
        *this, key, "SingleData GetStringArray2 Error :-><- key->", false, [this, &key](const std::string& text) {
            // Runs only once the cell is found, so a missing column gives nullopt without touching
            // the table. The local pointer keeps the table alive through both lookups.
            const std::shared_ptr<DataTable> table = Table();
            // Without a table the type is None, which String2Array rejects; ReadCell then turns
            // that into this getter's error. A present cell therefore throws when its table is not
            // available, even if its text is empty.
            const Config::FieldType type = table ? table->GetFieldType(key) : Config::FieldType::None;
            const std::vector<char16_t> separators = table ? table->GetArraySplitFormat(key) : std::vector<char16_t>();
            return ParseTool::String2Array(type, text, separators);
        });
}

std::string RowData::ToString() const
{
    std::string text = "{";
    // Columns follow the iteration order of mDatas, and cells are written as raw text: two columns
    // give "{[id : 1][name : a]}", and a row without cells gives "{}".
    for (const auto& [column, cell] : mDatas) {
        text += "[" + column + " : " + cell + "]";
    }
    return text + "}";
}

} // namespace QX::Vantel::Data
