/*
 * Checks that a dictionary held as a field of an engine object can be described, stored and copied
 * through the type registry. The registry sees it as a record holding a list of Key and Value
 * pairs. Setting the field replaces that list and rebuilds the lookup from it, and the tests then
 * read the result through the ordinary dictionary calls.
 */
#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/utils/GenericDictionary.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Dictionary = GenericDictionary<std::string, int>;

// Stands in for a configuration asset: an engine object with a dictionary field.
class TableAsset : public engine::Object
{
public:
    Dictionary mTable;
};

// Builds one stored pair; its member names must match the Key and Value fields that the
// description test finds.
engine::FieldValue Pair(const std::string& key, int64_t value)
{
    engine::FieldRecord pair;
    pair.members.push_back({"Key", {key}});
    pair.members.push_back({"Value", {value}});
    return {std::move(pair)};
}

class GenericDictionaryFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registry.Type<engine::Object>("engine.Object", engine::TypeGroup::EngineCore);
        registry.Type<TableAsset>("Tests.TableAsset", engine::TypeGroup::Game)
            .Base<engine::Object>()
            .Factory()
            .Field("mTable", &TableAsset::mTable);
    }
    // Dereferences both lookups unchecked, so SetUp must have registered TableAsset and its mTable
    // field first.
    const engine::FieldInfo& Field() const { return *registry.Find<TableAsset>()->FindField("mTable"); }

    engine::TypeRegistry registry;
};

TEST_F(GenericDictionaryFieldTest, Describe_DictionaryIsARecordOfAListOfKeyValuePairs)
{
    const engine::FieldInfo& field = Field();
    EXPECT_EQ(field.kind, engine::FieldKind::Record);
    const engine::FieldInfo* list = field.record().FindField("list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->kind, engine::FieldKind::Array);
    EXPECT_EQ(list->elementKind, engine::FieldKind::Record);
    EXPECT_EQ(list->record().FindField("Key")->kind, engine::FieldKind::String);
    EXPECT_EQ(list->record().FindField("Value")->kind, engine::FieldKind::Int);
}

TEST_F(GenericDictionaryFieldTest, Set_FromAStoredList_RebuildsTheLookupAndReportsCollisions)
{
    TableAsset asset;
    asset.mTable.Add("stale", 1);
    engine::FieldRecord stored;
    // The key a occurs twice. The first pair wins, so a reads 1 and the count is 2, while all
    // three pairs stay in the list.
    stored.members.push_back({"list", {engine::FieldValue::Array{Pair("a", 1), Pair("b", 2), Pair("a", 3)}}});
    Field().set(&asset, {stored});

    EXPECT_FALSE(asset.mTable.ContainsKey("stale")) << "the lookup is rebuilt, not added to";
    EXPECT_EQ(asset.mTable.Count(), 2);
    EXPECT_EQ(asset.mTable["a"], 1);
    EXPECT_EQ(asset.mTable.list.size(), 3u);
    EXPECT_TRUE(asset.mTable.keyCollision());

    // A copy through the field (as cloning does) gives a live dictionary too.
    TableAsset copy;
    Field().set(&copy, Field().get(&asset));
    EXPECT_EQ(copy.mTable.Count(), 2);
    EXPECT_EQ(copy.mTable["b"], 2);
    EXPECT_TRUE(copy.mTable.keyCollision());
    // Only the copy is changed, so the original still reading 2 shows that the two dictionaries
    // share no storage.
    copy.mTable.Set("b", 20);
    EXPECT_EQ(copy.mTable.list[1].Value, 20) << "writes keep the list current in place";
    EXPECT_EQ(asset.mTable["b"], 2);
}

} // namespace
