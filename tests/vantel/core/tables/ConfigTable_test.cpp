/*
 * Checks how JSON text becomes a config table of named, typed values, and which texts are refused
 * with a FormatException. The table types are registered before the first text is read, since the
 * JSON refers to them by name.
 */
#include "vantel/core/tables/ConfigTable.h"

#include "tests/vantel/core/TableFixture.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>
#include <memory>

namespace QX::Vantel::testing {
namespace {

using Config::ConfigTable;
using Config::FieldType;

constexpr const char* kGame = R"({"$id": 0, "$type": "QX.Vantel.Config.ConfigTable", "mName": "Game", "mDatas": {
  "speed": {"$id": 1, "$type": "QX.Vantel.Config.SingleField", "m_type": "Float", "m_content": "1.5"},
  "fruit": {"m_type": 8, "m_content": "Pear", "m_enumType": "Fruit"},
  "title": {"m_content": "Bingo"}}})";

TEST(ConfigTableTest, Analysis_SerializerForm_ReadsEachValueWithItsType)
{
    RegisterTableTypes();
    const std::shared_ptr<ConfigTable> table = ConfigTable::Analysis(Bytes(kGame));
    EXPECT_EQ(table->Name(), "Game");
    // The type of a value may be written as a name, as "Float" here, or as a number, as the 8 of
    // "fruit", which also names its enum.
    EXPECT_FLOAT_EQ(table->Datas().At("speed").GetFloat(), 1.5f);
    EXPECT_EQ(table->Datas().At("fruit").GetEnum().Name(), "Pear");
    EXPECT_EQ(table->Datas().At("title").m_type, FieldType::String) << "a value without a type is a text";
    EXPECT_EQ(ConfigTable::Analysis(Bytes("{}"))->Name(), "New ConfigTable");

    // Each text breaks one rule: a wrong type for a value, a wrong type for the table, an unknown
    // member, an unaccepted type number, and a list where named values belong.
    const char* const unfit[] = {
        R"({"mDatas": {"a": {"$type": "QX.Vantel.Config.ConfigTable"}}})",
        R"({"$type": "QX.Vantel.Data.DataTable"})",
        R"({"mDatas": {"a": {"m_value": "1"}}})",
        R"({"mDatas": {"a": {"m_type": 99}}})",
        R"({"mDatas": []})",
    };
    for (const char* json : unfit) {
        SCOPED_TRACE(json);
        EXPECT_THROW(ConfigTable::Analysis(Bytes(json)), base::FormatException);
    }
}

} // namespace
} // namespace QX::Vantel::testing
