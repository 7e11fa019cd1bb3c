/*
 * Turns asset bytes into a table of typed values: the document is parsed and its top level
 * checked, then ReadField builds one SingleField per entry of mDatas. An error at any step leaves
 * by exception, so no half-read table is returned.
 */
#include "vantel/core/tables/ConfigTable.h"

#include "platform/base/Exceptions.h"
#include "vantel/core/tables/TableDocument.h"

#include <utility>

namespace QX::Vantel::Config {

namespace {

using Json = TableDocument::Json;

SingleField ReadField(const std::string& key, const Json& object)
{
    const std::string what = "the value '" + key + "'";
    (void)TableDocument::CheckObject(object, typeid(SingleField), what, {"m_type", "m_content", "m_enumType"});
    SingleField field;
    if (const Json& type = TableDocument::Member(object, "m_type"); !type.is_null()) {
        // The key goes into the label for this member: for the key speed it is speed.m_type. A
        // null m_type keeps the field's initial type.
        field.m_type = TableDocument::FieldTypeOf(type, key + ".m_type");
    }
    // The content stays text here; it is not checked against m_type.
    field.m_content = TableDocument::Text(TableDocument::Member(object, "m_content"), key + ".m_content");
    field.m_enumType = TableDocument::Text(TableDocument::Member(object, "m_enumType"), key + ".m_enumType");
    return field;
}

} // namespace

std::shared_ptr<ConfigTable> ConfigTable::Analysis(std::span<const uint8_t> bytes)
{
    const Json document = TableDocument::Parse(bytes);
    (void)TableDocument::CheckObject(document, typeid(ConfigTable), "the configuration table", {"mName", "mDatas"});
    auto table = std::make_shared<ConfigTable>();
    // A null name keeps the default, "New ConfigTable".
    if (const Json& name = TableDocument::Member(document, "mName"); !name.is_null()) {
        table->mName = TableDocument::Text(name, "mName");
    }
    const Json& datas = TableDocument::Member(document, "mDatas");
    // Null passes and gives a table without values; a list or a number throws.
    if (!datas.is_null() && !datas.is_object()) {
        throw base::FormatException("Table asset: 'mDatas' is not a map.");
    }
    if (datas.is_object()) {
        for (const auto& [key, object] : datas.items()) {
            table->mDatas.Add(key, ReadField(key, object));
        }
    }
    return table;
}

} // namespace QX::Vantel::Config
