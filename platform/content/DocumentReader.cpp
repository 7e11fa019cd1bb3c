/*
 * Parses the JSON text of a prefab or scene, checks it strictly and produces a Document. The work
 * takes two passes over the parsed tree: CollectIds gives each id a slot number and limits the
 * depth, then ReadObject checks the members, looks up types and fields and appends the objects.
 * The second pass depends on the first, both for resolving references to objects that come later
 * in the text and for bounding its own recursion. Problems found by the checks are thrown as
 * ContentException with the key and, where known, the path of the object, so no partial document
 * is returned.
 */
#include "platform/content/DocumentReader.h"

#include "platform/content/ContentException.h"
#include "platform/content/FieldReader.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <map>

namespace content {

namespace {

using Json = nlohmann::ordered_json;

// Deeper trees than this are refused rather than walked (a hostile document could nest without end).
constexpr int kMaxDepth = 256;
// Documents with another format number are refused, so raising this makes existing documents
// unreadable until they are rewritten or both numbers are accepted.
constexpr int kFormat = 1;

// Serves a single document: Read moves the result out at the end and the id table is not cleared,
// so each document needs a new Reader.
class Reader
{
public:
    // The base types are looked up once here. A lookup gives null when the type is not registered,
    // so each use below tests for null first.
    Reader(std::string_view key, const engine::TypeRegistry& registry) : m_registry(registry)
    {
        m_document.key = std::string(key);
        m_component = registry.Find<engine::Component>();
        m_behaviour = registry.Find<engine::Behaviour>();
        m_transform = registry.Find<engine::Transform>();
    }

    Document Read(std::string_view text, DocumentKind expected)
    {
        Json json;
        try {
            json = Json::parse(text);
        } catch (const Json::exception& e) {
            throw ContentException(m_document.key,
                                   "Content '" + m_document.key + "' does not parse: " + std::string(e.what()));
        }
        if (!json.is_object()) {
            FailDocument("the document must be a JSON object.");
        }
        // Both 'root' and 'roots' pass this check because the kind is not known yet; the branches
        // below refuse the one that does not belong.
        CheckMembers(json, {"format", "kind", "root", "roots"}, "Document '" + m_document.key + "'");
        auto format = json.find("format");
        // The order of the tests matters, since the number is converted only once it is known to
        // be present and an integer. A value written as 1.0 parses as a floating-point number and
        // is refused.
        if (format == json.end() || !format->is_number_integer() || format->get<int>() != kFormat) {
            FailDocument("the member 'format' must be " + std::to_string(kFormat) + ".");
        }
        auto kind = json.find("kind");
        // A missing or non-text kind is turned into a text that matches neither name, so the next
        // check reports it.
        const std::string kindText = kind != json.end() && kind->is_string() ? kind->get<std::string>() : "";
        if (kindText != "prefab" && kindText != "scene") {
            FailDocument("the member 'kind' must be \"prefab\" or \"scene\".");
        }
        m_document.kind = kindText == "prefab" ? DocumentKind::Prefab : DocumentKind::Scene;
        if (m_document.kind != expected) {
            FailDocument(std::string("it is a ") + kindText + ", not a " +
                         (expected == DocumentKind::Prefab ? "prefab" : "scene") + ".");
        }

        // These point into the parsed JSON, which must stay alive and unchanged until both passes
        // are done.
        std::vector<const Json*> tops;
        if (m_document.kind == DocumentKind::Prefab) {
            auto root = json.find("root");
            if (root == json.end() || json.contains("roots")) {
                FailDocument("a prefab has one object in the member 'root'.");
            }
            tops.push_back(&*root);
        } else {
            auto roots = json.find("roots");
            if (roots == json.end() || !roots->is_array() || json.contains("root")) {
                FailDocument("a scene has its objects in the array 'roots'.");
            }
            for (const Json& root : *roots) {
                tops.push_back(&root);
            }
        }

        // The ids of all tops are gathered before the first object is read, which lets the trees
        // of a scene refer to one another.
        for (const Json* top : tops) {
            CollectIds(*top, "", 0);
        }
        for (const Json* top : tops) {
            m_document.roots.push_back(ReadObject(*top, ""));
        }
        // Slots are numbered from 0 without gaps, so the number of ids is also the size of the
        // table DocumentBuilder needs.
        m_document.slotCount = static_cast<int>(m_ids.size());
        return std::move(m_document);
    }

private:
    [[noreturn]] void FailDocument(const std::string& problem) const
    {
        throw ContentException(m_document.key, "Document '" + m_document.key + "': " + problem);
    }
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const
    {
        throw ContentException(m_document.key, where + ": " + problem);
    }
    std::string ObjectWhere(const std::string& path) const
    {
        return "Document '" + m_document.key + "', object '" + path + "'";
    }

    // Refuses any member outside the allowed list, so a misspelt optional member such as "postion"
    // is an error instead of silently leaving the default.
    void CheckMembers(const Json& object, std::initializer_list<const char*> allowed, const std::string& where) const
    {
        for (const auto& [name, value] : object.items()) {
            bool known = false;
            for (const char* candidate : allowed) {
                known = known || name == candidate;
            }
            if (!known) {
                Fail(where, "unknown member '" + name + "'.");
            }
        }
    }

    // Gives an empty name instead of failing, because the first pass builds paths for its messages
    // before names are checked. ReadObject reports the bad name later.
    static std::string NameOf(const Json& object)
    {
        auto name = object.is_object() ? object.find("name") : object.end();
        return name != object.end() && name->is_string() ? name->get<std::string>() : "";
    }

    // The slot is the number of ids known so far: the first id gets 0, the second 1. Objects,
    // transforms and components share one table, so an id must be unique across the whole document
    // and not just among its own sort.
    void AddId(const Json& holder, const std::string& where)
    {
        auto id = holder.find("id");
        if (id == holder.end()) {
            return;
        }
        if (!id->is_string() || id->get<std::string>().empty()) {
            Fail(where, "an id must be a non-empty text.");
        }
        const int slot = static_cast<int>(m_ids.size());
        if (!m_ids.emplace(id->get<std::string>(), slot).second) {
            Fail(where, "the id '" + id->get<std::string>() + "' is used twice.");
        }
    }

    // Gives -1 for a holder without an id. The lookup expects the first pass to have checked and
    // registered this same holder, so call it only after CollectIds has covered the document.
    int SlotOf(const Json& holder) const
    {
        auto id = holder.find("id");
        return id == holder.end() ? -1 : m_ids.at(id->get<std::string>());
    }

    // The first pass: ids anywhere in the document may be referred to from anywhere.
    void CollectIds(const Json& object, const std::string& parentPath, int depth)
    {
        // ReadObject does not repeat this check and relies on it before it looks up members.
        if (!object.is_object()) {
            FailDocument("every object must be a JSON object.");
        }
        // Tops have depth 0, so 256 levels (depths 0 to 255) are accepted and the 257th is
        // refused. ReadObject follows the same children without a limit of its own, so this test
        // must stay in the first pass.
        if (depth >= kMaxDepth) {
            FailDocument("objects are nested deeper than " + std::to_string(kMaxDepth) + " levels.");
        }
        const std::string path = parentPath.empty() ? NameOf(object) : parentPath + "/" + NameOf(object);
        const std::string where = ObjectWhere(path);
        AddId(object, where);
        // A transform, component list or child list of the wrong JSON type is passed over here,
        // since the second pass refuses it with a message of its own.
        if (auto transform = object.find("transform"); transform != object.end() && transform->is_object()) {
            AddId(*transform, where + ", transform");
        }
        if (auto components = object.find("components"); components != object.end() && components->is_array()) {
            for (const Json& component : *components) {
                if (component.is_object()) {
                    AddId(component, where + ", component");
                }
            }
        }
        if (auto children = object.find("children"); children != object.end() && children->is_array()) {
            for (const Json& child : *children) {
                CollectIds(child, path, depth + 1);
            }
        }
    }

    // Appends the object before its children, which gives the depth-first order: a root with
    // children A and B, where A has a child C, is stored as root 0, A 1, C 2, B 3. Returns the
    // object's index, as references into the list do not survive its growth.
    std::size_t ReadObject(const Json& json, const std::string& parentPath)
    {
        const std::string name = NameOf(json);
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const std::string where = ObjectWhere(path);
        // The presence test must come first, because operator[] on a constant JSON object requires
        // the member to exist.
        if (!json.contains("name") || !json["name"].is_string()) {
            Fail(where, "the member 'name' must be a text.");
        }
        CheckMembers(json, {"name", "id", "active", "layer", "tag", "transform", "components", "children"}, where);

        const std::size_t index = m_document.objects.size();
        m_document.objects.emplace_back();
        {
            // This reference is confined to its block because reading children appends to the same
            // vector, which may move the elements and leave the reference dangling. Code after the
            // block goes through the index.
            DocumentObject& object = m_document.objects.back();
            object.name = name;
            object.path = path;
            object.slot = SlotOf(json);
            if (auto active = json.find("active"); active != json.end()) {
                if (!active->is_boolean()) {
                    Fail(where, "the member 'active' must be a boolean.");
                }
                object.active = active->get<bool>();
            }
            if (auto layer = json.find("layer"); layer != json.end()) {
                // The range is tested on the 64-bit value before narrowing; 4294967296 cut to 32
                // bits would become 0 and look like a valid layer.
                if (!layer->is_number_integer() || layer->get<int64_t>() < 0 || layer->get<int64_t>() > 31) {
                    Fail(where, "the member 'layer' must be a whole number from 0 to 31.");
                }
                object.layer = layer->get<int32_t>();
            }
            if (auto tag = json.find("tag"); tag != json.end()) {
                if (!tag->is_string()) {
                    Fail(where, "the member 'tag' must be a text.");
                }
                object.tag = tag->get<std::string>();
            }
            if (auto transform = json.find("transform"); transform != json.end()) {
                ReadTransform(*transform, where, object);
            }
        }

        if (auto components = json.find("components"); components != json.end()) {
            if (!components->is_array()) {
                Fail(where, "the member 'components' must be an array.");
            }
            for (const Json& component : *components) {
                DocumentComponent read = ReadComponent(component, where);
                m_document.objects[index].components.push_back(std::move(read));
            }
        }
        if (auto children = json.find("children"); children != json.end()) {
            if (!children->is_array()) {
                Fail(where, "the member 'children' must be an array.");
            }
            for (const Json& child : *children) {
                // The child is read into a local first, and only then is the parent looked up
                // again. Doing both in one expression could take the parent's address before the
                // recursion moves the vector.
                const std::size_t childIndex = ReadObject(child, path);
                m_document.objects[index].children.push_back(childIndex);
            }
        }
        return index;
    }

    // Writes straight into the object. Members that are left out keep the defaults of
    // DocumentObject: identity rotation and a scale of one.
    void ReadTransform(const Json& json, const std::string& objectWhere, DocumentObject& object)
    {
        const std::string where = objectWhere + ", transform";
        if (!json.is_object()) {
            Fail(where, "the member 'transform' must be an object.");
        }
        CheckMembers(json, {"id", "position", "rotation", "scale"}, where);
        object.transformSlot = SlotOf(json);
        // Returns whether the member was present and leaves the target untouched when it was not;
        // a member of the wrong shape throws.
        const auto vector = [&](const char* name, engine::Vector3& target) {
            auto it = json.find(name);
            if (it == json.end()) {
                return false;
            }
            bool fits = it->is_array() && it->size() == 3;
            // The loop condition tests the shape first, so no element is read unless the array has
            // exactly three.
            for (std::size_t i = 0; fits && i < 3; ++i) {
                fits = (*it)[i].is_number();
            }
            if (!fits) {
                Fail(where, std::string("the member '") + name + "' must be an array of 3 numbers.");
            }
            target = engine::Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
            return true;
        };
        vector("position", object.position);
        engine::Vector3 euler;
        // The document gives rotation as three Euler angles while the object stores a quaternion,
        // so the conversion runs only when the member is there.
        if (vector("rotation", euler)) {
            object.rotation = engine::Quaternion::Euler(euler);
        }
        vector("scale", object.scale);
    }

    // Resolves the type before anything else that depends on it, so the later checks and the field
    // lookup can use it without testing for null.
    DocumentComponent ReadComponent(const Json& json, const std::string& objectWhere)
    {
        if (!json.is_object()) {
            Fail(objectWhere, "every component must be an object.");
        }
        auto typeName = json.find("type");
        if (typeName == json.end() || !typeName->is_string()) {
            Fail(objectWhere, "a component needs its type name in the member 'type'.");
        }
        const std::string name = typeName->get<std::string>();
        const std::string where = objectWhere + ", component '" + name + "'";
        CheckMembers(json, {"type", "id", "enabled", "fields"}, where);

        DocumentComponent component;
        component.type = m_registry.Find(name);
        if (component.type == nullptr) {
            Fail(objectWhere, "unknown component type '" + name + "'.");
        }
        // Without a registered Component type nothing can be proven to be a component, so every
        // type is refused.
        if (m_component == nullptr || !component.type->IsA(*m_component)) {
            Fail(where, "the type is not a component.");
        }
        // DocumentBuilder uses the Transform the new object already has and never adds one from
        // this list.
        if (m_transform != nullptr && component.type->IsA(*m_transform)) {
            Fail(where, "the Transform is given by the object's member 'transform'.");
        }
        // Checked while reading, so that a type that cannot be made is reported before any object
        // is built.
        if (!component.type->CanCreate()) {
            Fail(where, "the type has no factory.");
        }
        component.slot = SlotOf(json);
        if (auto enabled = json.find("enabled"); enabled != json.end()) {
            if (!enabled->is_boolean()) {
                Fail(where, "the member 'enabled' must be a boolean.");
            }
            // DocumentBuilder casts to Behaviour whenever 'enabled' has a value, so this test must
            // not be loosened without changing that cast.
            if (m_behaviour == nullptr || !component.type->IsA(*m_behaviour)) {
                Fail(where, "only behaviours can be enabled or disabled.");
            }
            component.enabled = enabled->get<bool>();
        }
        if (auto fields = json.find("fields"); fields != json.end()) {
            if (!fields->is_object()) {
                Fail(where, "the member 'fields' must be an object.");
            }
            FieldReader::Context context;
            context.registry = &m_registry;
            context.key = m_document.key;
            context.where = where;
            // The id table is complete by now, so a field may name an object that appears further
            // down in the text.
            context.ids = &m_ids;
            // One list is shared by all components, so the keys gather for the document as a
            // whole.
            context.contentKeys = &m_document.contentKeys;
            // The ordered JSON type keeps members as written, so fields are stored, and later
            // applied, in the order of the text.
            for (const auto& [fieldName, value] : fields->items()) {
                DocumentField field;
                // Stops at the first level that knows the name, starting from the component's own
                // type. If Base declares a field and Derived does not, the second step finds it
                // and level records Base.
                for (const engine::TypeInfo* level = component.type; level != nullptr && field.field == nullptr;
                     level = level->base()) {
                    field.field = level->FindField(fieldName);
                    field.level = level;
                }
                if (field.field == nullptr) {
                    Fail(where, "unknown field '" + fieldName + "'.");
                }
                field.value = FieldReader::Read(value, *field.field, context);
                component.fields.push_back(std::move(field));
            }
        }
        return component;
    }

    const engine::TypeRegistry& m_registry;
    const engine::TypeInfo* m_component = nullptr;
    const engine::TypeInfo* m_behaviour = nullptr;
    const engine::TypeInfo* m_transform = nullptr;
    Document m_document;
    // Maps each id to its slot. The first pass fills it and the second only reads it.
    std::map<std::string, int, std::less<>> m_ids;
};

} // namespace

// A new Reader for each call keeps ids and content keys of one document out of the next.
Document DocumentReader::Read(std::string_view json, std::string_view key, DocumentKind expected,
                              const engine::TypeRegistry& registry)
{
    return Reader(key, registry).Read(json, expected);
}

} // namespace content
