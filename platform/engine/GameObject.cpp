/*
 * Builds scene objects, manages their components and active state, passes messages through the
 * tree and tears it down. Creation runs from CreateDetached, which joins an object and its
 * Transform, through CreatePlaced, which puts it in a scene and activates it. The hierarchy lives
 * in the Transforms, so walks over parents and children go through m_transform. Callbacks may
 * change the tree at nearly every step, so the code works on copied lists or Ref handles and
 * checks again before each use. State is written before callbacks run, so that they see the
 * finished change.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Debug.h"
#include "platform/engine/ObjectTable.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

namespace {

// The tree under root (itself included), children before their parent.
void CollectPostOrder(GameObject& root, std::vector<GameObject*>& out)
{
    // A root with children A and B, where A has a child A1, gives A1, A, B, root.
    const Transform* t = root.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        CollectPostOrder(*t->GetChild(i)->gameObject(), out);
    }
    out.push_back(&root);
}

} // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

// Leaves m_sceneHandle at 0 and the object inactive. The Transform goes in as the first component,
// a place ReplaceTransform relies on when it swaps the front entry.
GameObject* GameObject::CreateDetached(std::string name, Transform* transform)
{
    auto* go = new GameObject(std::move(name));
    ObjectTable::Instance().Adopt(*go);
    if (transform == nullptr) {
        transform = new Transform(); // its constructor is protected; GameObject is a friend
        transform->PrepareCreated<Transform>();
    }
    ObjectTable::Instance().Adopt(*transform);
    transform->m_gameObject = go;
    go->m_transform = transform;
    go->m_components.push_back(transform);
    return go;
}

GameObject* GameObject::Create(std::string name)
{
    return CreatePlaced(std::move(name), nullptr);
}

GameObject* GameObject::CreatePlaced(std::string name, Transform* transform)
{
    GameObject* go = CreateDetached(std::move(name), transform);
    const int handle = SceneManager::HandleForNewObjects();
    // The handle and the root entry must be in place before RefreshActive, which asks whether that
    // scene is loaded. As the object starts out inactive, the refresh is what turns it on and
    // tells its components.
    go->m_sceneHandle = handle;
    SceneManager::AddRoot(handle, go->m_transform);
    go->RefreshActive();
    return go;
}

GameObject* GameObject::Create(std::string name, const TypeInfo& transformType)
{
    const TypeRegistry& registry = TypeRegistry::Main();
    const TypeInfo* base = registry.Find(typeid(Transform));
    std::unique_ptr<Transform> created;
    // The kind is checked before anything is created. A wrong type and a failed creation both
    // leave the pointer empty and end in the same error.
    if (base != nullptr && transformType.IsA(*base)) {
        created = registry.Create<Transform>(transformType);
    }
    if (!created) {
        Debug::LogError("GameObject: '" + transformType.fullName() + "' is not a Transform type that can be created.");
        return nullptr;
    }
    return CreatePlaced(std::move(name), created.release());
}

Transform* GameObject::ReplaceTransform(Transform* created)
{
    // Owns the new Transform until every check has passed, so each refusal frees it.
    std::unique_ptr<Transform> owned(created);
    if (m_destroying || !IsAlive()) {
        Debug::LogError("AddComponent: cannot replace the Transform of an object that is being destroyed.");
        return nullptr;
    }
    Transform* old = m_transform;
    // Compares exact types: only a plain Transform gives way, and an object with any subclass
    // keeps it.
    if (typeid(*old) != typeid(Transform)) {
        Debug::LogError("AddComponent: '" + name() + "' already has a Transform of another kind.");
        return nullptr;
    }
    Transform* replacement = owned.release();
    ObjectTable::Instance().Adopt(*replacement);
    replacement->m_gameObject = this;
    // The new Transform takes over the old one's place in the tree while the old one is still
    // intact. Only then do the object's own pointers switch, and the old one is cut loose before
    // its life ends.
    replacement->TakePlaceOf(*old);
    m_transform = replacement;
    m_components.front() = replacement;
    old->m_gameObject = nullptr;
    EndLife(*old);
    // Everything keeps its local placement; a subclass that derives state from it does so now, for
    // itself and for the children it lays out.
    replacement->OnLocalPositionChanged();
    for (Transform* child : replacement->m_children) {
        child->OnLocalPositionChanged();
    }
    // Activation comes last, when the owner, the links and the placement are all settled for the
    // callback.
    if (m_activeInHierarchy) {
        replacement->OnActivationChanged();
    }
    return replacement;
}

Scene GameObject::scene() const
{
    return Scene(SceneHandle());
}

int GameObject::SceneHandle() const
{
    // The root's handle decides for the whole tree; the handle stored in a child is not consulted.
    return m_transform->root()->gameObject()->m_sceneHandle;
}

void GameObject::SetActive(bool value)
{
    if (m_destroying || m_activeSelf == value) {
        return;
    }
    // Under an inactive parent only this flag changes: the refresh finds the same result as before
    // and runs no callbacks.
    m_activeSelf = value;
    RefreshActive();
}

void GameObject::SetLayer(int32_t layer)
{
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    m_layer = layer;
}

bool GameObject::ParentActiveInHierarchy() const
{
    // Reads the parent's stored state and not a fresh computation, so parents have to be updated
    // before their children.
    if (const Transform* parent = m_transform->parent()) {
        return parent->gameObject()->m_activeInHierarchy;
    }
    return SceneManager::IsLoaded(m_sceneHandle);
}

bool GameObject::ComputeActiveInHierarchy() const
{
    // An object being destroyed counts as inactive whatever its own flag and its parent say.
    return m_activeSelf && !m_destroying && ParentActiveInHierarchy();
}

void GameObject::MarkActiveInHierarchy(bool value, std::vector<Ref<GameObject>>& changed)
{
    // Must be set before the loop, since each child's computation reads it. When a parent turns
    // on, a child whose own flag is off computes false, matches its stored false, and is skipped
    // along with everything below it.
    m_activeInHierarchy = value;
    changed.emplace_back(this);
    for (Transform* child : m_transform->m_children) {
        GameObject* go = child->gameObject();
        if (go->ComputeActiveInHierarchy() != go->m_activeInHierarchy) {
            go->MarkActiveInHierarchy(value, changed);
        }
    }
}

void GameObject::RefreshActive()
{
    const bool now = ComputeActiveInHierarchy();
    if (now == m_activeInHierarchy) {
        return;
    }
    // The whole subtree takes its new state before any callback runs, so that a callback (an Awake looking
    // for its children, say) sees the tree as it now is.
    std::vector<Ref<GameObject>> changed;
    MarkActiveInHierarchy(now, changed);
    Transform::MarkChanged();
    // Callbacks may change an object again; its nested refresh then runs that object's callbacks, and this
    // one leaves it alone.
    for (const Ref<GameObject>& go : changed) {
        if (!go || go->m_activeInHierarchy != now) {
            continue;
        }
        // A copy, because a callback may add or remove components.
        const std::vector<Component*> components = go->m_components;
        for (Component* component : components) {
            // Asked again after each callback. If one calls SetActive(false) on this object while
            // now is true, the nested refresh has already told the components, and this loop
            // stops.
            if (!go || go->m_activeInHierarchy != now) {
                break;
            }
            // A component destroyed or detached by an earlier callback is still in the copy and
            // must be passed over.
            if (component->IsAlive() && component->m_gameObject == go.get()) {
                component->OnActivationChanged();
            }
        }
    }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    // Thrown while the unique_ptr still owns the component, so it is freed. AddComponent sends
    // Transform types to ReplaceTransform instead.
    if (dynamic_cast<Transform*>(component.get()) != nullptr) {
        throw base::InvalidOperationException("A GameObject has exactly one Transform; it cannot add another.");
    }
    Component* raw = component.release();
    ObjectTable::Instance().Adopt(*raw);
    // The owner and the list entry are set before the activation call, so the callback can already
    // find its object and the other components. On an inactive object the component waits for a
    // later RefreshActive.
    raw->m_gameObject = this;
    m_components.push_back(raw);
    Transform::MarkChanged();
    if (m_activeInHierarchy) {
        raw->OnActivationChanged();
    }
}

void GameObject::DetachComponent(Component* component)
{
    auto it = std::find(m_components.begin(), m_components.end(), component);
    if (it != m_components.end()) {
        m_components.erase(it);
        Transform::MarkChanged();
    }
    // Cleared even if the component was not in the list. Loops over a copied list use this pointer
    // to tell that it has left.
    component->m_gameObject = nullptr;
}

Component* GameObject::AddComponent(std::string_view typeName)
{
    const TypeRegistry& registry = TypeRegistry::Main();
    const TypeInfo* type = registry.FindByName(typeName);
    const TypeInfo* componentType = registry.Find(typeid(Component));
    const bool isComponent = type != nullptr && componentType != nullptr && type->IsA(*componentType);
    // An object has one transform: asking for a kind it already is gives that one.
    const TypeInfo* transformType = registry.Find(typeid(Transform));
    if (isComponent && transformType != nullptr && type->IsA(*transformType)) {
        // The test runs from the current kind to the one asked for: with a Transform subclass in
        // place, asking for the plain Transform returns the subclass, while the reverse goes on to
        // a replacement.
        const TypeInfo* current = registry.Find(typeid(*m_transform));
        if (current != nullptr && current->IsA(*type)) {
            return m_transform;
        }
    }
    if (!isComponent || !type->CanCreate()) {
        Debug::LogError("AddComponent: no component type named '" + std::string(typeName) + "' can be created.");
        return nullptr;
    }
    std::unique_ptr<Component> created = registry.Create<Component>(*type);
    if (!created) {
        Debug::LogError("AddComponent: creating '" + std::string(typeName) + "' failed.");
        return nullptr;
    }
    if (auto* asTransform = dynamic_cast<Transform*>(created.get())) {
        // ReplaceTransform takes ownership here and frees the new Transform itself if it refuses.
        created.release();
        return ReplaceTransform(asTransform);
    }
    Component* raw = created.get();
    AttachComponent(std::move(created));
    return raw;
}

Component* GameObject::GetComponent(std::string_view typeName) const
{
    const TypeRegistry& registry = TypeRegistry::Main();
    const TypeInfo* wanted = registry.FindByName(typeName);
    if (wanted == nullptr) {
        return nullptr;
    }
    for (Component* component : m_components) {
        // Looks up the component's dynamic type, so a derived type matches a wanted base. One
        // whose class the registry does not find is skipped.
        const TypeInfo* type = registry.Find(typeid(*component));
        if (type != nullptr && type->IsA(*wanted)) {
            return component;
        }
    }
    return nullptr;
}

void GameObject::VisitChildren(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const
{
    // Depth first over a snapshot of each child list, so a visit may change the tree.
    std::vector<const GameObject*> pending{this};
    while (!pending.empty()) {
        const GameObject* go = pending.back();
        pending.pop_back();
        // Skipping an object also skips its whole subtree, as its children are pushed only further
        // down. Without includeInactive this loses nothing, because everything below an inactive
        // object is inactive too.
        if (!go->IsAlive() || (!includeInactive && !go->m_activeInHierarchy)) {
            continue;
        }
        if (visit(*go)) {
            return;
        }
        const auto& children = go->m_transform->m_children;
        // Pushed in reverse so that the stack gives them back in order: for children A and B, B
        // goes in first, then A comes out and its subtree is finished before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            pending.push_back((*it)->gameObject());
        }
    }
}

void GameObject::VisitParents(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const
{
    for (const Transform* t = m_transform; t != nullptr; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->m_activeInHierarchy) {
            // Goes on to the parent, unlike in VisitChildren: an inactive object may still have
            // active ancestors.
            continue;
        }
        if (visit(*go)) {
            return;
        }
    }
}

int GameObject::DeliverMessage(std::string_view methodName, const std::any& value) const
{
    if (!m_activeInHierarchy) {
        return 0;
    }
    int received = 0;
    // Components that a handler adds during delivery are not in this copy and miss the message.
    const std::vector<Component*> components = m_components;
    for (Component* component : components) {
        if (!component->IsAlive()) {
            continue;
        }
        try {
            if (component->ReceiveMessage(methodName, value)) {
                ++received;
            }
        } catch (...) {
            // A handler that throws did exist, so it counts as a receiver and no missing-receiver
            // error is added to the logged exception.
            ++received;
            Debug::LogException(std::current_exception());
        }
    }
    return received;
}

void GameObject::ReportNoReceiver(std::string_view methodName, SendMessageOptions options, int received)
{
    if (received == 0 && options == SendMessageOptions::RequireReceiver) {
        Debug::LogError("SendMessage " + std::string(methodName) + " has no receiver!");
    }
}

void GameObject::SendMessage(std::string_view methodName, const std::any& value, SendMessageOptions options) const
{
    ReportNoReceiver(methodName, options, DeliverMessage(methodName, value));
}

void GameObject::SendMessage(std::string_view methodName, SendMessageOptions options) const
{
    SendMessage(methodName, std::any{}, options);
}

void GameObject::SendMessageUpwards(std::string_view methodName, const std::any& value,
                                    SendMessageOptions options) const
{
    int received = 0;
    // The chain is fixed before the first handler runs, so a handler that moves the object to
    // another parent does not change who is told. Inactive links add 0. If only the grandparent
    // has a handler, the sum is 0 + 0 + 1 and no error is logged.
    std::vector<Ref<GameObject>> chain;
    for (const Transform* t = m_transform; t != nullptr; t = t->parent()) {
        chain.emplace_back(t->gameObject());
    }
    for (const Ref<GameObject>& go : chain) {
        if (go) {
            received += go->DeliverMessage(methodName, value);
        }
    }
    ReportNoReceiver(methodName, options, received);
}

void GameObject::SendMessageUpwards(std::string_view methodName, SendMessageOptions options) const
{
    SendMessageUpwards(methodName, std::any{}, options);
}

void GameObject::BroadcastMessage(std::string_view methodName, const std::any& value, SendMessageOptions options) const
{
    int received = 0;
    std::vector<Ref<GameObject>> targets;
    // Returning false keeps the walk going through the whole active tree. The targets are
    // collected first and called later, so one that an earlier handler deactivates adds 0 in
    // DeliverMessage.
    VisitChildren(false, [&targets](const GameObject& go) {
        targets.emplace_back(const_cast<GameObject*>(&go));
        return false;
    });
    for (const Ref<GameObject>& go : targets) {
        if (go) {
            received += go->DeliverMessage(methodName, value);
        }
    }
    ReportNoReceiver(methodName, options, received);
}

void GameObject::BroadcastMessage(std::string_view methodName, SendMessageOptions options) const
{
    BroadcastMessage(methodName, std::any{}, options);
}

void GameObject::MarkDestroyPending()
{
    // The tree is gathered in full before the first component is marked, descendants ahead of this
    // object.
    std::vector<GameObject*> tree;
    CollectPostOrder(*this, tree);
    for (GameObject* go : tree) {
        for (Component* component : go->m_components) {
            component->MarkDestroyPending();
        }
    }
}

// Destruction runs in passes over the whole tree, children before parents: every component's disable
// pass, then every component's destroy pass, then the identities end. Objects and components that
// callbacks add to the dying tree are swept up by repeating a pass until it finds nothing new.
void GameObject::DestroyNow()
{
    // A callback that destroys this object again while its destruction is under way ends here.
    if (!IsAlive() || m_destroying) {
        return;
    }
    // Reads empty once this object's life has ended, which is checked after the callbacks have
    // run.
    const Ref<GameObject> self(this);
    std::vector<GameObject*> tree;
    auto runPass = [&](bool disablePass) {
        // Ends on a round that notifies nobody. With one component, the first round calls it and
        // the second finds it already notified; a component it adds in its callback is caught by
        // that second round, and a third then ends the loop.
        for (bool found = true; found;) {
            found = false;
            tree.clear();
            CollectPostOrder(*this, tree);
            for (GameObject* go : tree) {
                // Set before the callbacks, so SetActive on the dying object is ignored. The
                // active flag is written directly, without RefreshActive, so components hear of
                // the change through the disable pass and not through OnActivationChanged.
                go->m_destroying = true;
                go->m_activeInHierarchy = false;
                const std::vector<Component*> components = go->m_components;
                for (Component* component : components) {
                    if (!component->IsAlive() || component->m_gameObject != go) {
                        continue;
                    }
                    bool& notified = disablePass ? component->m_disableNotified : component->m_destroyNotified;
                    if (notified) {
                        continue;
                    }
                    // Marked before the call, so a component gets each notice once even if its
                    // callback leads back here.
                    notified = true;
                    found = true;
                    component->m_destroying = true;
                    if (disablePass) {
                        component->OnDisableForDestroy();
                    } else {
                        component->OnDestroyNotify();
                    }
                }
            }
        }
    };
    // Every component in the tree has had its disable notice before the first destroy notice goes
    // out.
    runPass(true);
    runPass(false);
    if (!self) {
        return; // a callback destroyed an ancestor, which ended this tree with its own
    }

    tree.clear();
    CollectPostOrder(*this, tree);
    Transform::MarkChanged();
    // Detach the whole tree from its parent or scene, then end every identity.
    if (Transform* parent = m_transform->m_parent) {
        auto& siblings = parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), m_transform), siblings.end());
        m_transform->m_parent = nullptr;
    } else if (m_sceneHandle != 0) {
        SceneManager::RemoveRoot(m_sceneHandle, m_transform);
        m_sceneHandle = 0;
    }
    // Works from the collected list, as the Transforms that link the tree are ended along the way.
    // Components end before their object, and children before their parent.
    for (GameObject* go : tree) {
        for (Component* component : go->m_components) {
            EndLife(*component);
        }
        EndLife(*go);
    }
}

} // namespace engine
