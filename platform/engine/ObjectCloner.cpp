/*
 * Copies a GameObject and its descendants in two passes. CloneTree first makes the objects and
 * components and records each original with its copy in a map; CopyFields then runs over that map,
 * and Relink looks references up in it. Only afterwards is the root renamed, linked to a parent or
 * scene, placed and activated. The map must therefore be complete before the first field is
 * copied, and activation has to come last, since it can run scripts.
 */
#include "platform/engine/ObjectCloner.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <typeinfo>

namespace engine {

Object* ObjectCloner::Clone(Object& original, Transform* parent, bool worldPositionStays, const Vector3* position,
                            const Quaternion* rotation)
{
    GameObject* sourceRoot = dynamic_cast<GameObject*>(&original);
    if (sourceRoot == nullptr) {
        if (auto* component = dynamic_cast<Component*>(&original)) {
            sourceRoot = component->gameObject();
        }
    }
    if (sourceRoot == nullptr) {
        throw base::ArgumentException("Only GameObjects and components can be instantiated.", "original");
    }

    Map map;
    GameObject* clone = CloneTree(*sourceRoot, map);
    // A field may refer to an object made later than its own component, so copying waits until the
    // whole tree exists. GameObject entries are passed over; transforms are components and take
    // part.
    for (const auto& [from, to] : map) {
        if (const auto* fromComponent = dynamic_cast<const Component*>(from)) {
            CopyFields(*fromComponent, *static_cast<Component*>(to), map);
        }
    }
    clone->SetName(sourceRoot->name() + "(Clone)");

    const Transform& source = *sourceRoot->transform();
    Transform& target = *clone->transform();
    const Vector3 worldPosition = position ? *position : source.position();
    const Quaternion worldRotation = rotation ? *rotation : source.rotation();
    const Vector3 worldScale = source.lossyScale();
    if (parent != nullptr && parent->IsAlive()) {
        target.m_parent = parent;
        parent->m_children.push_back(&target);
    } else {
        clone->m_sceneHandle = SceneManager::HandleForNewObjects();
        SceneManager::AddRoot(clone->m_sceneHandle, &target);
    }
    // Otherwise the local placement copied from the source stands. With unrotated, unscaled
    // parents, a source at world x 5 and local x 1 gives a clone at x 5 when there is no parent,
    // but at x 11 under a parent at x 10 with worldPositionStays false.
    if (parent == nullptr || worldPositionStays) {
        target.SetPosition(worldPosition);
        target.SetRotation(worldRotation);
        if (parent == nullptr) {
            // With no parent, the local scale has to carry the source's whole scale: local 2 under
            // a parent scaled by 3 becomes 6.
            target.SetLocalScale(worldScale);
        }
    }
    Transform::MarkChanged();
    target.OnParentChanged(nullptr);
    clone->RefreshActive();

    // When original is a component, the caller gets that component's copy rather than the
    // GameObject. The result is null if the component was left out for want of a factory, though
    // the clone itself exists.
    auto it = map.find(&original);
    return it == map.end() ? nullptr : it->second;
}

GameObject* ObjectCloner::CloneTree(const GameObject& original, Map& map)
{
    const Transform& fromTransform = *original.transform();
    GameObject* copy = GameObject::CreateDetached(original.name(), CreateSameType<Transform>(fromTransform));
    map.emplace(&original, copy);
    copy->m_activeSelf = original.m_activeSelf;
    copy->m_layer = original.m_layer;
    copy->m_tag = original.m_tag;

    Transform& toTransform = *copy->transform();
    map.emplace(&fromTransform, &toTransform);
    toTransform.m_localPosition = fromTransform.m_localPosition;
    toTransform.m_localRotation = fromTransform.m_localRotation;
    toTransform.m_localScale = fromTransform.m_localScale;

    for (Component* component : original.components()) {
        // The copy got its Transform from CreateDetached, so a second one must not be attached.
        if (component == original.transform() || !component->IsAlive()) {
            continue;
        }
        std::unique_ptr<Component> created(CreateSameType<Component>(*component));
        if (!created) {
            Debug::LogError("Instantiate: a component of '" + original.name() +
                            "' has no factory and was left out of the clone.");
            continue;
        }
        if (auto* fromBehaviour = dynamic_cast<Behaviour*>(component)) {
            // The flag is set before the component is attached, so a disabled behaviour is already
            // disabled when the clone is activated.
            static_cast<Behaviour*>(created.get())->SetEnabled(fromBehaviour->enabled());
        }
        Component* raw = created.get();
        copy->AttachComponent(std::move(created));
        map.emplace(component, raw);
    }

    for (Transform* child : fromTransform.m_children) {
        GameObject* childCopy = CloneTree(*child->gameObject(), map);
        // Children are linked through the fields on both sides, in the original's order; only the
        // root of the clone goes through the parent and scene steps in Clone.
        childCopy->m_transform->m_parent = &toTransform;
        toTransform.m_children.push_back(childCopy->m_transform);
    }
    return copy;
}

// The caller owns the result. The lookup goes by the object's dynamic type, so a derived component
// is not cut down to T.
template <class T> T* ObjectCloner::CreateSameType(const T& original)
{
    // Registered types first, as a document would make them; then the way the original was made. A plain
    // Transform has neither and gives null, which CreateDetached takes as "a plain one".
    const TypeRegistry& registry = TypeRegistry::Main();
    const TypeInfo* type = registry.Find(typeid(original));
    if (type != nullptr && type->CanCreate()) {
        if (std::unique_ptr<T> created = registry.Create<T>(*type)) {
            return created.release();
        }
    }
    Component* made = original.CreateSameType();
    T* typed = dynamic_cast<T*>(made);
    if (typed == nullptr) {
        delete made;
    }
    return typed;
}

void ObjectCloner::CopyFields(const Component& from, Component& to, const Map& map)
{
    const TypeInfo* type = TypeRegistry::Main().Find(typeid(from));
    // Walks from the most derived registered type up through its bases. FromObject converts both
    // objects for each level, because a field's get and set need a pointer to the type that
    // declares it. An unregistered type gives a null start and copies nothing.
    for (const TypeInfo* level = type; level != nullptr; level = level->base()) {
        if (level->fields().empty()) {
            continue;
        }
        auto& source = const_cast<Component&>(from);
        const void* fromSelf = level->FromObject(source);
        void* toSelf = level->FromObject(to);
        if (fromSelf == nullptr || toSelf == nullptr) {
            continue;
        }
        for (const FieldInfo& field : level->fields()) {
            field.set(toSelf, Relink(field.get(fromSelf), map));
        }
    }
}

// Rebuilds arrays and records member by member, so nested references are found too. If A is in the
// cloned tree and B is not, the array [A, B] becomes [copy of A, B]; an empty reference or a plain
// value comes back unchanged.
FieldValue ObjectCloner::Relink(const FieldValue& value, const Map& map)
{
    if (const auto* reference = std::get_if<Ref<Object>>(&value.value)) {
        if (Object* target = reference->get()) {
            auto it = map.find(target);
            if (it != map.end()) {
                return {Ref<Object>(it->second)};
            }
        }
        return value;
    }
    if (const auto* items = std::get_if<FieldValue::Array>(&value.value)) {
        FieldValue::Array relinked;
        relinked.reserve(items->size());
        for (const FieldValue& item : *items) {
            relinked.push_back(Relink(item, map));
        }
        return {std::move(relinked)};
    }
    if (const auto* record = std::get_if<FieldRecord>(&value.value)) {
        FieldRecord relinked;
        relinked.members.reserve(record->members.size());
        for (const FieldMember& member : record->members) {
            relinked.members.push_back({member.name, Relink(member.value, map)});
        }
        return {std::move(relinked)};
    }
    return value;
}

} // namespace engine
