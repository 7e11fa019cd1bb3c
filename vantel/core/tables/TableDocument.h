#pragma once
// The JSON form of table assets, as the data-asset serializer writes a table object: the stored members under
// their member names, with the serializer's entries beside them. "$type" names the object's type by full name
// and resolves only through the type registry to the table type expected there; "$id" is an object's integer
// id, and {"$ref": id} refers back to an object of this asset (a row to its table). Maps with text keys are
// JSON objects, enumerated in the order written; lists are arrays. A data table:
//   {"$id": 0, "$type": "QX.Vantel.Data.DataTable", "mTableName": "Items", "mRowIDs": ["1"],
//    "mColumnIDs": ["Name"], "mColumnTypes": {"Name": "String"}, "mNotes": {"Name": "shown name"},
//    "mDatas": {"1": {"$id": 1, "$type": "QX.Vantel.Data.RowData", "mTable": {"$ref": 0},
//                     "mDatas": {"Name": "Apple"}, "mDataKey": "1"}}}
// Members left out are empty; a null text reads as empty. Unknown members and repeated member names fail.

#include "platform/base/OrderedMap.h"
#include "vantel/core/tables/FieldType.h"

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace QX::Vantel {

class TableDocument
{
public:
    using Json = nlohmann::ordered_json;
    using TextMap = base::OrderedMap<std::string, std::string>;

    // The JSON object in bytes. Throws FormatException "Table asset does not parse: ..." for text that is not
    // JSON or repeats a member name, and "Table asset is not a JSON object." for other JSON.
    static Json Parse(std::span<const uint8_t> bytes);

    // Checks an object of the asset: it is a JSON object, its "$type" (when present) names in the type
    // registry the registered type expected, and its other members are among members. Gives its "$id".
    // Throws FormatException naming what the object is.
    static std::optional<int64_t> CheckObject(const Json& object, std::type_index expected, std::string_view what,
                                              std::initializer_list<std::string_view> members);
    // Whether value is {"$ref": id}.
    static bool IsReferenceTo(const Json& value, std::optional<int64_t> id);

    // The member of object, or null when it is left out.
    static const Json& Member(const Json& object, std::string_view name);
    // A text (null reads as empty); FormatException otherwise.
    static std::string Text(const Json& value, std::string_view what);
    static std::vector<std::string> TextList(const Json& value, std::string_view what);
    static TextMap TextMapOf(const Json& value, std::string_view what);
    // A FieldType by name ("Int") or number (3).
    static Config::FieldType FieldTypeOf(const Json& value, std::string_view what);
};

} // namespace QX::Vantel
