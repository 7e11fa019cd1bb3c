/*
 * Checks the two stages that turn prefab JSON into objects. DocumentReader validates the text
 * against the type registry and reports mistakes with the document, the object path and the field;
 * DocumentBuilder then creates the objects, links their references and lets them wake. Mistakes
 * that the text and the types reveal fail in the first stage, while a reference whose target does
 * not fit its field fails in the second. A Document is not used up by building, so one can produce
 * several independent copies.
 */
#include "ContentFixture.h"
#include "platform/content/DocumentBuilder.h"
#include "platform/content/DocumentReader.h"
#include "platform/content/Prefab.h"
#include "platform/engine/SceneManager.h"

#include <gtest/gtest.h>

namespace content::testing {
namespace {

class DocumentTest : public ContentTest
{
protected:
    // Parses and validates without creating objects. The default key is only a name here, not a
    // file that gets opened; it is the one the expected messages quote.
    static Document Read(const std::string& json, const std::string& key = "Panel.prefab",
                         DocumentKind kind = DocumentKind::Prefab)
    {
        return DocumentReader::Read(json, key, kind, engine::TypeRegistry::Main());
    }
    // Builds from a document already read. The documents built here contain no "$content" fields,
    // so nothing is passed for the last argument.
    static engine::GameObject* Build(const Document& document, engine::Transform* parent = nullptr)
    {
        return DocumentBuilder::Instantiate(document, parent, {});
    }
};

// A root with a behaviour whose fields reach into the document: the child object, the child's Transform
// (through the object's id), the child's behaviour (through its own id), and an array of Transforms.
constexpr const char* kLinked = R"({
  "format": 1, "kind": "prefab",
  "root": {
    "name": "Root", "id": "root",
    "components": [{"type": "Tests.Content.Probe", "fields": {
      "target": {"$ref": "child"}, "anchor": {"$ref": "child"}, "peer": {"$ref": "childProbe"},
      "anchors": [{"$ref": "root"}, {"$ref": "child"}, null]}}],
    "children": [{
      "name": "Child", "id": "child", "transform": {"position": [1, 2, 3]},
      "components": [{"type": "Tests.Content.Probe", "id": "childProbe", "fields": {"peer": {"$ref": "rootProbe"}}}]
    }, {
      "name": "Other", "components": [{"type": "Tests.Content.Probe", "id": "rootProbe"}]
    }]
  }
})";

TEST_F(DocumentTest, Instantiate_FieldsOfEveryKind_SetBeforeAwake)
{
    const Document document = Read(R"({
      "format": 1, "kind": "prefab",
      "root": {
        "name": "Root", "layer": 5, "tag": "Player",
        "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
        "components": [{"type": "Tests.Content.Probe", "enabled": false, "fields": {
          "flag": true, "count": -7, "speed": 2.5, "label": "hi", "mood": "Angry",
          "offset": [1, 2, 3], "turn": [0, 0, 0, 1], "tint": [1, 0.5, 0], "numbers": [3, 1, 2]}}],
        "children": [{"name": "Hidden", "active": false}]
      }
    })");
    engine::GameObject* root = Build(document);
    ASSERT_NE(root, nullptr);
    auto* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->count, -7);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->label, "hi");
    EXPECT_EQ(probe->mood, Mood::Angry);
    EXPECT_EQ(probe->offset, engine::Vector3(1, 2, 3));
    // The document gives three numbers for the colour; the missing alpha becomes 1.
    EXPECT_EQ(probe->tint, engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(probe->numbers, (std::vector<int32_t>{3, 1, 2}));
    // The component starts disabled, yet Awake still ran exactly once, as the checks below show.
    EXPECT_FALSE(probe->enabled());
    EXPECT_EQ(probe->labelAtAwake, "hi") << "Awake ran before the fields were set";
    EXPECT_EQ(probe->awakeCount, 1);

    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->transform()->localPosition(), engine::Vector3(1, 2, 3));
    // The rotation in the document is in Euler degrees. It is compared with a tolerance because
    // turning the angles into a rotation and back does not return exactly 90.
    EXPECT_NEAR(root->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(root->transform()->localScale(), engine::Vector3(2, 2, 2));
    ASSERT_EQ(root->transform()->childCount(), 1);
    // Only the child is inactive; its own flag is read, and the root above it stays active.
    EXPECT_FALSE(root->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(root->activeInHierarchy());
}

TEST_F(DocumentTest, Instantiate_TwiceUnderAParent_EachCopyRefersOnlyToItself)
{
    const Document document = Read(kLinked);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // Moves the parent off the origin, so that local and world positions differ and a copy placed
    // in world space would be noticed.
    holder->transform()->SetPosition(engine::Vector3(10, 0, 0));
    engine::GameObject* first = Build(document, holder->transform());
    engine::GameObject* second = Build(document, holder->transform());
    ASSERT_NE(first, second);

    // Every expected target is looked up inside the copy being checked. A reference that led to
    // the other copy would have the right name and type but fail the pointer comparison.
    for (engine::GameObject* copy : {first, second}) {
        SCOPED_TRACE(copy == first ? "first" : "second");
        EXPECT_EQ(copy->transform()->parent(), holder->transform());
        engine::Transform* child = copy->transform()->Find("Child");
        engine::Transform* other = copy->transform()->Find("Other");
        ASSERT_NE(child, nullptr);
        ASSERT_NE(other, nullptr);
        auto* probe = copy->GetComponent<Probe>();
        EXPECT_EQ(probe->target.get(), child->gameObject());
        EXPECT_EQ(probe->anchor.get(), child) << "an object reference fills a Transform field with its Transform";
        EXPECT_EQ(probe->peer.get(), child->GetComponent<Probe>());
        ASSERT_EQ(probe->anchors.size(), 3u);
        EXPECT_EQ(probe->anchors[0].get(), copy->transform());
        EXPECT_EQ(probe->anchors[1].get(), child);
        // A null in the array keeps its place as an empty reference, so the array still has three
        // items and later ones would not shift.
        EXPECT_EQ(probe->anchors[2].get(), nullptr);
        // The id "rootProbe" belongs to the component on Other, not to the one on Root, so this
        // link runs between siblings and points forward in the document.
        EXPECT_EQ(child->GetComponent<Probe>()->peer.get(), other->GetComponent<Probe>());
        // Local placement kept under the parent.
        EXPECT_EQ(child->position(), engine::Vector3(11, 2, 3));
    }
}

TEST_F(DocumentTest, Read_Mistakes_FailNamingDocumentObjectPathAndName)
{
    const auto prefab = [](const std::string& root) {
        return R"({"format": 1, "kind": "prefab", "root": )" + root + "}";
    };
    // Places the component on a child named Button, so that the expected messages must show the
    // whole path 'Root/Button' and not just the object's own name.
    const auto childWith = [&](const std::string& component) {
        return prefab(R"({"name": "Root", "children": [{"name": "Button", "components": [)" + component + "]}]}");
    };
    // The JSON is an owned string because most cases are assembled by the helpers above. The
    // expected text may be any part of the message, and some cases give only the part that is
    // particular to them.
    struct Case
    {
        const char* name;
        std::string json;
        const char* expected;
    };
    // Each document holds a single mistake, so the message cannot depend on which check comes
    // first. None of them gets as far as building: Read alone has to refuse them.
    const Case cases[] = {
        {"unknown type", childWith(R"({"type": "Tests.Content.Missing"})"),
         "Document 'Panel.prefab', object 'Root/Button': unknown component type 'Tests.Content.Missing'."},
        {"unknown field", childWith(R"({"type": "Tests.Content.Probe", "fields": {"lable": "x"}})"),
         "Document 'Panel.prefab', object 'Root/Button', component 'Tests.Content.Probe': unknown field 'lable'."},
        {"enum name", childWith(R"({"type": "Tests.Content.Probe", "fields": {"mood": "Sad"}})"),
         "field 'mood': 'Sad' is not a value of Tests.Content.Mood (Calm, Angry)."},
        {"value kind", childWith(R"({"type": "Tests.Content.Probe", "fields": {"count": 1.5}})"),
         "object 'Root/Button', component 'Tests.Content.Probe', field 'count': expected a whole number."},
        {"vector size", childWith(R"({"type": "Tests.Content.Probe", "fields": {"offset": [1, 2]}})"),
         "field 'offset': expected an array of 3 numbers."},
        {"unknown id", childWith(R"({"type": "Tests.Content.Probe", "fields": {"target": {"$ref": "nobody"}}})"),
         "field 'target': no object or component has the id 'nobody'."},
        {"unsafe content key",
         childWith(R"({"type": "Tests.Content.Probe", "fields": {"note": {"$content": "../../etc/passwd"}}})"),
         "field 'note': the content key '../../etc/passwd' is not a plain relative path."},
        {"transform as component", childWith(R"({"type": "engine.Transform"})"),
         "component 'engine.Transform': the Transform is given by the object's member 'transform'."},
        {"not a component", childWith(R"({"type": "Tests.Content.Settings"})"),
         "component 'Tests.Content.Settings': the type is not a component."},
        {"enabled not a boolean", childWith(R"({"type": "Tests.Content.Probe", "enabled": 1})"),
         "the member 'enabled' must be a boolean."},
        {"unknown object member", prefab(R"({"name": "Root", "colour": "red"})"),
         "Document 'Panel.prefab', object 'Root': unknown member 'colour'."},
        {"repeated id", prefab(R"({"name": "Root", "id": "a", "children": [{"name": "B", "id": "a"}]})"),
         "object 'Root/B': the id 'a' is used twice."},
        {"layer range", prefab(R"({"name": "Root", "layer": 32})"), "the member 'layer' must be a whole number"},
        {"not json", "{\"format\": 1,", "Content 'Panel.prefab' does not parse:"},
        {"scene for a prefab", R"({"format": 1, "kind": "scene", "roots": []})",
         "Document 'Panel.prefab': it is a scene, not a prefab."},
        {"no format", R"({"kind": "prefab", "root": {"name": "Root"}})", "the member 'format' must be 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The returned document is dropped; only the exception matters.
            Read(c.json);
            ADD_FAILURE() << "no failure";
        } catch (const ContentException& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            // The key is carried by the exception separately from its text, so callers need not
            // search the message for it.
            EXPECT_EQ(e.key(), "Panel.prefab");
        }
    }
}

TEST_F(DocumentTest, Instantiate_ReferenceThatFitsNoField_FailsAndLeavesNothingBehind)
{
    // "peer" takes a Probe; the object "Plain" has none.
    const Document document = Read(R"({"format": 1, "kind": "prefab", "root": {
        "name": "Root", "components": [{"type": "Tests.Content.Probe", "fields": {"peer": {"$ref": "plain"}}}],
        "children": [{"name": "Plain", "id": "plain"}]}})");
    engine::GameObject::Create("Keeper");
    // Counted after Keeper is made and before the attempt, so the comparison at the end shows
    // exactly what the failed build left in the scene.
    const int roots = engine::SceneManager::GetActiveScene().rootCount();
    // Read has accepted the document, since the id "plain" exists. That the object has no Probe
    // comes out when the reference is linked, by which time there may be objects to take away
    // again.
    const std::string message = ThrownBy([&] { Build(document); });
    EXPECT_EQ(message, "Document 'Panel.prefab', object 'Root', component 'Tests.Content.Probe', field 'peer': the "
                       "reference to 'Plain' does not fit the field's type.");
    // Destroyed objects leave at the end of a frame, so the roots are counted after one step.
    Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), roots);
}

TEST_F(DocumentTest, Read_NestedBeyondTheLimit_FailsInsteadOfRecursingWithoutEnd)
{
    std::string json = R"({"format": 1, "kind": "prefab", "root": )";
    // Each turn opens an object and its array of children, so 300 turns nest 600 brackets deep.
    // The second loop closes them in reverse order, which keeps the JSON well formed and leaves
    // the depth as the only reason to fail.
    for (int i = 0; i < 300; ++i) {
        json += R"({"name": "n", "children": [)";
    }
    json += R"({"name": "leaf"})";
    for (int i = 0; i < 300; ++i) {
        json += "]}";
    }
    json += "}";
    // Only the wording is checked and not the limit itself, so the limit can change as long as it
    // refuses this depth.
    EXPECT_NE(ThrownBy([&] { Read(json); }).find("nested deeper than"), std::string::npos);
}

} // namespace
} // namespace content::testing
