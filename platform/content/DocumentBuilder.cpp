/*
 * Builds live game objects from a Document in two passes. The first pass walks each tree from its
 * top, creating objects and components and noting in a slot table those that references can point
 * at. The second pass writes the component fields, when the slot table is complete and a reference
 * can point forwards, backwards or into another tree. Both entry points use a new Builder for each
 * call, so copies share no slots, and on an exception they destroy the trees made so far before
 * passing it on.
 */
#include "platform/content/DocumentBuilder.h"

#include "platform/content/ContentException.h"
#include "platform/content/FieldWriter.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Object;

// Holds the state of one build. The document and the content span are only referred to, so both
// must outlive the builder.
class Builder
{
public:
    // The tables get their full size here because Place fills them by index, not by appending; a
    // slot stays null until its owner is made.
    Builder(const Document& document, std::span<Object* const> content)
        : m_document(document), m_content(content), m_slots(static_cast<std::size_t>(document.slotCount), nullptr),
          m_objects(document.objects.size(), nullptr), m_components(document.objects.size())
    {
    }

    // Makes the tree of one top object; the top is left inactive when holdTop is set.
    GameObject* MakeTree(std::size_t index, engine::Transform* parent, bool holdTop)
    {
        const DocumentObject& source = m_document.objects[index];
        GameObject* go = GameObject::Create(source.name);
        // Recorded before any later step can throw, so that DestroyMade finds it. Only tops are
        // listed, as each child is parented before its own subtree is built and goes with its top.
        m_tops.push_back(go);
        if (holdTop) {
            go->SetActive(false);
        } else {
            go->SetActive(source.active);
        }
        if (parent != nullptr) {
            // The parent is set without keeping the world position, and Place then writes the
            // local values from the document.
            go->transform()->SetParent(parent, false);
        }
        Place(index, go);
        return go;
    }

    // Destroys what was made so far (after a failure).
    void DestroyMade()
    {
        for (GameObject* top : m_tops) {
            Object::DestroyImmediate(top);
        }
        m_tops.clear();
    }

    // Fields are set once every object and component of the document exists.
    void SetFields()
    {
        for (std::size_t i = 0; i < m_document.objects.size(); ++i) {
            const DocumentObject& source = m_document.objects[i];
            for (std::size_t c = 0; c < source.components.size(); ++c) {
                const DocumentComponent& component = source.components[c];
                // Place appends one entry for each component in document order, so the same i and
                // c address the description and the live component.
                engine::Component* target = m_components[i][c];
                if (component.fields.empty() || target == nullptr) {
                    continue;
                }
                const std::string where = "Document '" + m_document.key + "', object '" + source.path +
                                          "', component '" + component.type->fullName() + "'";
                // The owner pointer is taken for the level that declares the field, which may be a
                // base of the component's type.
                for (const DocumentField& field : component.fields) {
                    void* self = field.level->FromObject(*target);
                    FieldWriter::Apply(self, *field.field, field.value, {m_slots, m_content}, m_document.key, where);
                }
            }
        }
    }

private:
    // Fills in an object that already exists and has its parent, then creates its children and
    // calls itself for each. No field is written here, since slots of later objects are still
    // null.
    void Place(std::size_t index, GameObject* go)
    {
        const DocumentObject& source = m_document.objects[index];
        m_objects[index] = go;
        if (source.slot >= 0) {
            m_slots[static_cast<std::size_t>(source.slot)] = go;
        }
        engine::Transform* transform = go->transform();
        if (source.transformSlot >= 0) {
            m_slots[static_cast<std::size_t>(source.transformSlot)] = transform;
        }
        go->SetLayer(source.layer);
        go->SetTag(source.tag);
        transform->SetLocalPosition(source.position);
        transform->SetLocalRotation(source.rotation);
        transform->SetLocalScale(source.scale);

        auto& components = m_components[index];
        components.reserve(source.components.size());
        for (const DocumentComponent& component : source.components) {
            engine::Component* added = go->AddComponent(component.type->fullName());
            if (added == nullptr) {
                throw ContentException(m_document.key, "Document '" + m_document.key + "', object '" + source.path +
                                                           "': the component '" + component.type->fullName() +
                                                           "' could not be added.");
            }
            if (component.enabled.has_value()) {
                // The cast relies on DocumentReader accepting 'enabled' only for types that derive
                // from Behaviour.
                static_cast<engine::Behaviour*>(added)->SetEnabled(*component.enabled);
            }
            if (component.slot >= 0) {
                m_slots[static_cast<std::size_t>(component.slot)] = added;
            }
            components.push_back(added);
        }
        for (std::size_t child : source.children) {
            GameObject* made = GameObject::Create(m_document.objects[child].name);
            made->SetActive(m_document.objects[child].active);
            made->transform()->SetParent(transform, false);
            Place(child, made);
        }
    }

    const Document& m_document;
    std::span<Object* const> m_content;
    std::vector<Object*> m_slots;
    std::vector<GameObject*> m_objects;
    std::vector<std::vector<engine::Component*>> m_components;
    std::vector<GameObject*> m_tops;
};

} // namespace

GameObject* DocumentBuilder::Instantiate(const Document& document, engine::Transform* parent,
                                         std::span<Object* const> content)
{
    if (document.roots.size() != 1) {
        throw ContentException(document.key, "Document '" + document.key + "' has no single root to instantiate.");
    }
    Builder builder(document, content);
    GameObject* root = nullptr;
    try {
        root = builder.MakeTree(document.roots.front(), parent, true);
        builder.SetFields();
    } catch (...) {
        builder.DestroyMade();
        throw;
    }
    // The flag comes from the document because MakeTree forced the root inactive whatever its own
    // value was.
    root->SetActive(document.objects[document.roots.front()].active);
    return root;
}

std::vector<GameObject*> DocumentBuilder::BuildScene(const Document& document, std::span<Object* const> content)
{
    Builder builder(document, content);
    std::vector<GameObject*> roots;
    try {
        // All trees are made before SetFields runs, so a field under the first root can refer to
        // an object under the last. The tops take their own active flags at once, unlike a
        // prefab's root.
        for (std::size_t index : document.roots) {
            roots.push_back(builder.MakeTree(index, nullptr, false));
        }
        builder.SetFields();
    } catch (...) {
        builder.DestroyMade();
        throw;
    }
    return roots;
}

} // namespace content
