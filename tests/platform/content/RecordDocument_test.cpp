/*
 * Checks fields whose values are records: plain structs that list their members in DescribeFields
 * and can contain other records, lists of records and references. The same records are filled
 * along two paths, from a prefab's component fields and from a data asset loaded through
 * Resources. On both, a member left out keeps the value it had before filling, and a mistake is
 * reported with the path of fields, members and item numbers leading to it.
 */
#include "ContentFixture.h"
#include "platform/content/DataDocument.h"
#include "platform/content/DocumentBuilder.h"
#include "platform/content/DocumentReader.h"
#include "platform/content/Resources.h"
#include "platform/engine/RecordInfo.h"

#include <gtest/gtest.h>

namespace content::testing {
namespace {

// The innermost record. Its weight starts at 1 and not 0, so a default that was kept can be told
// from a number that was merely zeroed.
struct Badge
{
    std::string text;
    int32_t weight = 1;

    // Ties the names used in the JSON to the struct's members. A member not listed here would be
    // refused in a document as unknown.
    static void DescribeFields(engine::RecordBuilder<Badge>& record)
    {
        record.Field("text", &Badge::text).Field("weight", &Badge::weight);
    }
};

// Uses Badge both as a single member and in a list, so the tests reach records inside records
// inside lists. It needs no base class and no entry in the type registry of its own.
struct Entry
{
    std::string name;
    int32_t score = 5;
    Mood mood = Mood::Calm;
    engine::Ref<engine::Transform> anchor;
    std::vector<Badge> badges;
    Badge best;

    static void DescribeFields(engine::RecordBuilder<Entry>& record)
    {
        record.Field("name", &Entry::name)
            .Field("score", &Entry::score)
            .Field("mood", &Entry::mood)
            .Field("anchor", &Entry::anchor)
            .Field("badges", &Entry::badges)
            .Field("best", &Entry::best);
    }
};

// The component that carries the records: one directly and one list of them, which are filled in
// different ways, in place or item by item.
class Roster : public engine::MonoBehaviour
{
public:
    Entry lead;
    std::vector<Entry> entries;
};

// A data asset whose record field starts from values of its own.
class Ladder : public engine::Object
{
public:
    // Sets a value that differs from Entry's own empty name, so a test can tell whether filling
    // kept the asset's record or began with a new one.
    Ladder() { top.name = "nobody"; }
    Entry top;
    std::vector<Entry> rungs;
};

class RecordDocumentTest : public ContentTest
{
protected:
    void SetUp() override
    {
        ContentTest::SetUp();
        // Stands before the early return below because it is needed for every test, while the
        // types are registered once.
        Resources::SetRoot(scratch() / "Resources");
        engine::TypeRegistry& registry = engine::TypeRegistry::Main();
        // The main registry outlives a single test, so the types are still there when the next one
        // starts. Looking for Roster is enough, as both are registered together; a type added here
        // must also come after this check.
        if (registry.Find<Roster>() != nullptr) {
            return;
        }
        registry.Type<Roster>("Tests.Content.Roster", engine::TypeGroup::Game)
            .Base<engine::MonoBehaviour>()
            .Factory()
            .Field("lead", &Roster::lead)
            .Field("entries", &Roster::entries);
        registry.Type<Ladder>("Tests.Content.Ladder", engine::TypeGroup::Game)
            .Base<engine::Object>()
            .Factory()
            .Field("top", &Ladder::top)
            .Field("rungs", &Ladder::rungs);
    }

    // Wraps the given fields in a complete prefab. The child with the id "seat" comes after the
    // component that may refer to it, which gives the records something to point at.
    static std::string Prefab(const std::string& fields)
    {
        return R"({"format": 1, "kind": "prefab", "root": {"name": "Root", "components": [
            {"type": "Tests.Content.Roster", "fields": )" +
               fields + R"(}], "children": [{"name": "Seat", "id": "seat"}]}})";
    }
    static Document Read(const std::string& json)
    {
        return DocumentReader::Read(json, "Roster.prefab", DocumentKind::Prefab, engine::TypeRegistry::Main());
    }
};

TEST_F(RecordDocumentTest, Instantiate_NestedRecordsAndLists_SetWithDefaultsForMissingMembers)
{
    // Members are left out at several depths: score in lead, weight in best and in the second
    // badge, and everything in the second entry.
    const Document document = Read(Prefab(R"({
        "lead": {"name": "ann", "mood": "Angry", "anchor": {"$ref": "seat"}, "best": {"text": "gold"}},
        "entries": [
          {"name": "bob", "score": 9, "badges": [{"text": "fast", "weight": 3}, {"text": "kind"}]},
          {}
        ]})"));
    engine::GameObject* first = DocumentBuilder::Instantiate(document, nullptr, {});
    // A second copy from the same document, so the anchor check in the loop would catch a
    // reference shared between the copies.
    engine::GameObject* second = DocumentBuilder::Instantiate(document, nullptr, {});
    for (engine::GameObject* root : {first, second}) {
        auto* roster = root->GetComponent<Roster>();
        ASSERT_NE(roster, nullptr);
        EXPECT_EQ(roster->lead.name, "ann");
        EXPECT_EQ(roster->lead.score, 5) << "a missing member keeps the record's default";
        EXPECT_EQ(roster->lead.mood, Mood::Angry);
        EXPECT_EQ(roster->lead.anchor.get(), root->transform()->GetChild(0))
            << "a reference to an object fills a Transform member with the instance's own Transform";
        EXPECT_EQ(roster->lead.best.text, "gold");
        EXPECT_EQ(roster->lead.best.weight, 1);
        ASSERT_EQ(roster->entries.size(), 2u);
        EXPECT_EQ(roster->entries[0].score, 9);
        ASSERT_EQ(roster->entries[0].badges.size(), 2u);
        EXPECT_EQ(roster->entries[0].badges[0].weight, 3);
        EXPECT_EQ(roster->entries[0].badges[1].text, "kind");
        // The badge before it has weight 3, so the 1 here shows that a list item starts from the
        // record's defaults and not from the item before.
        EXPECT_EQ(roster->entries[0].badges[1].weight, 1);
        // The empty object still makes an item, with all its members at their defaults.
        EXPECT_EQ(roster->entries[1].name, "");
        EXPECT_EQ(roster->entries[1].score, 5);
    }
}

TEST_F(RecordDocumentTest, Read_MembersThatDoNotFit_FailNamingThePathToThem)
{
    struct Case
    {
        const char* name;
        const char* fields;
        const char* expected;
    };
    // Item numbers in the messages count from 0: in the second case the bad weight is in the
    // second entry, item 1, and in its first badge, item 0. The document's ids are checked here
    // too, so an unknown one fails before anything is built.
    const Case cases[] = {
        {"wrong kind", R"({"lead": {"score": "high"}})", "field 'lead', member 'score': expected a whole number."},
        {"in a list", R"({"entries": [{}, {"badges": [{"weight": 1.5}]}]})",
         "field 'entries', item 1, member 'badges', item 0, member 'weight': expected a whole number."},
        {"unknown member", R"({"lead": {"nmae": "ann"}})", "field 'lead': unknown member 'nmae'."},
        {"not an object", R"({"entries": [["ann", 5]]})",
         "field 'entries', item 0: expected an object of the record's members."},
        {"enum name", R"({"lead": {"mood": "Sad"}})",
         "field 'lead', member 'mood': 'Sad' is not a value of Tests.Content.Mood (Calm, Angry)."},
        {"unknown id", R"({"lead": {"anchor": {"$ref": "nobody"}}})",
         "field 'lead', member 'anchor': no object or component has the id 'nobody'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Read(Prefab(c.fields));
            ADD_FAILURE() << "no failure";
        } catch (const ContentException& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            // The path inside the field is of little use without its owner, so the component has
            // to be named in the same message.
            EXPECT_NE(std::string(e.what()).find("component 'Tests.Content.Roster'"), std::string::npos) << e.what();
        }
    }
}

TEST_F(RecordDocumentTest, Instantiate_ReferenceInARecordThatFitsNothing_Fails)
{
    // "anchor" takes a Transform; the Roster component is no Transform and has no alternatives.
    const Document document = Read(R"({"format": 1, "kind": "prefab", "root": {"name": "Root", "components": [
        {"type": "Tests.Content.Roster", "id": "roster", "fields": {"entries": [{"anchor": {"$ref": "roster"}}]}}]}})");
    // Reading succeeds because the id "roster" exists; the mismatch appears when the reference is
    // linked.
    const std::string message = ThrownBy([&] { DocumentBuilder::Instantiate(document, nullptr, {}); });
    // At this stage the message names the field 'entries' without the item or member, unlike the
    // messages from reading. The target is given by the name of the object that holds the
    // component, 'Root'.
    EXPECT_NE(message.find("field 'entries': the reference to 'Root' does not fit the field's type."),
              std::string::npos)
        << message;
}

TEST_F(RecordDocumentTest, DataAsset_RecordField_KeepsTheTypesValuesForWhatItLeavesOut)
{
    // The asset is asked for below as "Ladder", without the folder or the extension.
    WriteFile(scratch() / "Resources" / "Ladder.json",
              R"({"top": {"score": 8}, "rungs": [{"name": "low", "best": {"text": "x", "weight": 2}}]})");
    engine::Ref<Ladder> ladder = Resources::Load<Ladder>("Ladder");
    ASSERT_TRUE(ladder);
    // The record is filled in place: score changes from 5 to 8, while the name set by the
    // constructor remains. An item of rungs, by contrast, is a new Entry.
    EXPECT_EQ(ladder->top.name, "nobody") << "the asset type's own value stays";
    EXPECT_EQ(ladder->top.score, 8);
    ASSERT_EQ(ladder->rungs.size(), 1u);
    EXPECT_EQ(ladder->rungs[0].name, "low");
    EXPECT_EQ(ladder->rungs[0].best.weight, 2);

    // Calls the reader directly, so that the exact message can be compared without going through a
    // file. The type is sure to be found, since SetUp has registered it.
    const std::string message = ThrownBy([] {
        engine::TypeRegistry& registry = engine::TypeRegistry::Main();
        DataDocument::Read(R"({"rungs": [{"score": true}]})", "Ladder", *registry.Find<Ladder>(), registry, false);
    });
    EXPECT_EQ(message, "Data asset 'Ladder' (Tests.Content.Ladder), field 'rungs', item 0, member 'score': expected a "
                       "whole number.");
}

} // namespace
} // namespace content::testing
