/*
 * Finds, builds, measures and edits parts of the scene hierarchy. Lookups split a path into names
 * and walk down from an active object, a scene root or a given parent, while ToPath goes the other
 * way. Edits work on a snapshot of the children from GetAllChildrenTF, since attaching, detaching
 * or destroying changes the live list. Changes that must not move the children follow one pattern:
 * detach them with their world placement kept, alter the node, attach them again. PostOrder
 * applies such a change through a whole subtree.
 */
#include "vantel/utils/TransformUtils.h"

#include "platform/base/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector4.h"

#include <algorithm>
#include <functional>

namespace QX::Vantel::Utils {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// The parts are views into path, so the text behind it must outlive them. There is at least one
// part, and empty ones are kept: "a//b" split at "/" gives "a", "" and "b".
std::vector<std::string_view> SplitPath(std::string_view path, std::string_view separator)
{
    std::vector<std::string_view> parts;
    // An empty separator would be found at start each time without moving it on, and the loop
    // below would not end. The whole path counts as one part instead.
    if (separator.empty()) {
        parts.push_back(path);
        return parts;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t at = path.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(path.substr(start));
            return parts;
        }
        parts.push_back(path.substr(start, at - start));
        start = at + separator.size();
    }
}

// Joins parts first up to but not including last, with the separator only between them. An empty
// range gives an empty string.
std::string JoinPath(const std::vector<std::string_view>& parts, std::size_t first, std::size_t last,
                     std::string_view separator)
{
    std::string joined;
    for (std::size_t i = first; i < last; ++i) {
        if (i > first) {
            joined += separator;
        }
        joined += parts[i];
    }
    return joined;
}

// The engine's search for an active scene object by name, or by a "/"-path of names whose first name may
// be any active object ("/" at the front: a root), over the loaded scenes in hierarchy order.
GameObject* FindActiveObject(std::string_view nameOrPath)
{
    const bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (fromRoot) {
        nameOrPath.remove_prefix(1);
    }
    // Without a slash the position is npos, and substr then takes the whole text as the first
    // name.
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    // For "UI/Panel", an object named UI without a matching Panel below it does not end the
    // search; the next active UI is tried. A leading "/" also demands that UI has no parent.
    for (GameObject* go : engine::Object::FindObjectsOfType<GameObject>()) {
        if (go->name() != first || (fromRoot && go->transform()->parent() != nullptr)) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return go;
        }
        Transform* found = go->transform()->Find(rest);
        // Find does not filter by active state, so the object at the end of the path is tested
        // here.
        if (found != nullptr && found->gameObject()->activeInHierarchy()) {
            return found->gameObject();
        }
    }
    return nullptr;
}

// Detaches the node's children (keeping their world placement), runs change, and attaches them again in
// their order.
void WithChildrenDetached(Transform& node, const std::function<void()>& change)
{
    // The list is taken before detaching because it empties the node. The same list then puts the
    // children back in their old order.
    const std::vector<Transform*> children = TransformUtils::GetAllChildrenTF(&node);
    for (Transform* child : children) {
        child->SetParent(nullptr, true);
    }
    change();
    for (Transform* child : children) {
        child->SetParent(&node, true);
    }
}

// Detaches node from its parent (keeping its world placement), runs change, and attaches it again at its
// former place among its siblings.
void WithNodeDetached(Transform& node, const std::function<void(Transform& parent)>& change)
{
    // The node must have a parent, since the reference handed to change comes from this pointer;
    // callers rule out roots first. The sibling index is also read now, because detaching loses it
    // and attaching again does not restore it.
    Transform* parent = node.parent();
    const int index = node.GetSiblingIndex();
    node.SetParent(nullptr, true);
    change(*parent);
    node.SetParent(parent, true);
    node.SetSiblingIndex(index);
}

// Runs step on every node of the subtree, children before their parents, in sibling order.
void PostOrder(Transform& node, const std::function<void(Transform&)>& step)
{
    // The snapshot lets step detach and reattach nodes while the walk goes on. For A with children
    // B and C, and D under B, the order is D, B, C, A.
    for (Transform* child : TransformUtils::GetAllChildrenTF(&node)) {
        PostOrder(*child, step);
    }
    step(node);
}

// Removes the selected direct children: detached at once and destroyed at the end of the frame while the
// game runs, destroyed at once otherwise.
void RemoveChildren(Transform& node, const std::function<bool(const Transform&)>& selected)
{
    for (Transform* child : TransformUtils::GetAllChildrenTF(&node)) {
        if (!selected(*child)) {
            continue;
        }
        // Destroy waits until the end of the frame, so without the detaching the child would still
        // be counted and found under the node until then.
        if (engine::Application::isPlaying()) {
            child->SetParent(nullptr, true);
            engine::Object::Destroy(child->gameObject());
        } else {
            engine::Object::DestroyImmediate(child->gameObject());
        }
    }
}

} // namespace

// With recursion, each descendant gets the same local scale, and these multiply down the tree: a
// scale of 2 on three nested levels makes the lowest 8 times its size, if nothing above them
// scales.
void TransformUtils::SetScale(Transform* node, Vector3 scale, bool recursion)
{
    Transform& target = Require(node);
    target.SetLocalScale(scale);
    if (!recursion) {
        return;
    }
    for (Transform* child : GetAllChildrenTF(&target)) {
        SetScale(child, scale, true);
    }
}

Transform* TransformUtils::GetTransformByPath(std::string_view path, std::string_view separator)
{
    if (path.empty()) {
        return nullptr;
    }
    // This first search finds active objects only and splits at "/" whatever separator was passed.
    // The second search, from the active scene's roots, honours the separator and also reaches
    // inactive objects.
    if (GameObject* found = FindActiveObject(path)) {
        return found->transform();
    }
    const std::vector<std::string_view> parts = SplitPath(path, separator);
    Transform* root = nullptr;
    // The first root with the right name is taken for good; if the rest of the path is not below
    // it, later roots of that name are not tried.
    for (GameObject* go : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (go->name() == parts[0]) {
            root = go->transform();
            break;
        }
    }
    if (root == nullptr) {
        return nullptr;
    }
    if (parts.size() == 1) {
        return root;
    }
    // The levels below the root go to the engine's search "/"-separated, whatever separator the path uses.
    std::string rest = JoinPath(parts, 1, parts.size(), "/");
    // Spaces at the end of the path are dropped, so "UI/Panel " still finds Panel. A path of a
    // single part has already returned and is compared as written.
    while (!rest.empty() && rest.back() == ' ') {
        rest.pop_back();
    }
    return root->Find(rest);
}

Transform* TransformUtils::GetTransformByPath(const Transform* parent, std::string_view path)
{
    if (path.empty() || parent == nullptr) {
        return nullptr;
    }
    // Find follows the path from parent's direct children; it does not search deeper levels for
    // the first name.
    return parent->Find(path);
}

// Walks the path one name at a time and adds what is missing, so a repeated call finds the nodes
// made before. If only A exists, "A/B/C" adds B and C and returns C.
Transform* TransformUtils::GetOrAddChildByPath(Transform* parent, std::string_view path, GameObject* templateObject,
                                               std::string_view separator)
{
    if (base::Text::IsNullOrWhiteSpace(std::string(path))) {
        return nullptr;
    }
    const std::vector<std::string_view> parts = SplitPath(path, separator);
    std::size_t next = 0;
    Transform* current = parent;
    // Without a parent, the first name is looked up among active objects at any level, and created
    // as a plain root object if not found. The template is not used for it, only for levels below.
    if (current == nullptr) {
        GameObject* top = FindActiveObject(parts[0]);
        if (top == nullptr) {
            top = GameObject::Create(std::string(parts[0]));
            ResetTransform(top->transform());
        }
        current = top->transform();
        next = 1;
    }
    for (; next < parts.size(); ++next) {
        Transform* child = current->Find(parts[next]);
        if (child == nullptr) {
            GameObject* made = templateObject != nullptr ? engine::Object::Instantiate(templateObject)
                                                         : GameObject::Create(std::string(parts[next]));
            // An instantiated copy does not take the path's name by itself. Without this, the next
            // call would not find it and would add another.
            made->SetName(std::string(parts[next]));
            child = made->transform();
            // The world placement is not kept, as the reset that follows sets the node to its
            // parent's origin. That also replaces the template's own position, rotation and scale.
            child->SetParent(current, false);
            ResetTransform(child);
        }
        current = child;
    }
    return current;
}

void TransformUtils::ResetTransform(Transform* node)
{
    Transform& target = Require(node);
    target.SetLocalPosition(Vector3::zero());
    target.SetLocalEulerAngles(Vector3::zero());
    target.SetLocalScale(Vector3::one());
}

void TransformUtils::ResetGlobalTransform(Transform* node)
{
    Transform& target = Require(node);
    target.SetPosition(Vector3::zero());
    target.SetRotation(Quaternion::identity());
    // The scale must come after the rotation, because SetLossyScale works it out from the node's
    // current world-to-local matrix.
    SetLossyScale(&target, Vector3::one(), true);
}

// Direct children only, inactive ones included. The result is a copy of the list, so callers can
// reparent or destroy children while looping over it.
std::vector<Transform*> TransformUtils::GetAllChildrenTF(const Transform* node)
{
    const Transform& parent = Require(node);
    std::vector<Transform*> children;
    children.reserve(static_cast<std::size_t>(parent.childCount()));
    for (int i = 0; i < parent.childCount(); ++i) {
        children.push_back(parent.GetChild(i));
    }
    return children;
}

std::vector<GameObject*> TransformUtils::GetSceneObjectsInChildren(const Transform* node, bool includeInactive)
{
    std::vector<GameObject*> objects;
    for (Transform* child : GetAllChildrenTF(node)) {
        // activeSelf is the child's own flag, so a child switched on under an inactive parent
        // still counts as active here.
        if (includeInactive || child->gameObject()->activeSelf()) {
            objects.push_back(child->gameObject());
        }
    }
    return objects;
}

void TransformUtils::DestroyAllChildren(Transform* node)
{
    // The children stay attached until the end of the frame, so childCount does not drop at once;
    // RemoveChildren differs in detaching them first.
    for (Transform* child : GetAllChildrenTF(node)) {
        engine::Object::Destroy(child->gameObject());
    }
}

void TransformUtils::DestroyAllChildrenImmediate(Transform* node)
{
    Transform& parent = Require(node);
    // Going from the last child down keeps the remaining indices valid as children vanish. The
    // test inside covers a destruction that takes further children with it, which would leave i
    // past the end.
    for (int i = parent.childCount() - 1; i >= 0; --i) {
        if (i < parent.childCount()) {
            engine::Object::DestroyImmediate(parent.GetChild(i)->gameObject());
        }
    }
}

void TransformUtils::DestroyChildrenExclude(Transform* node, const Transform* excluded)
{
    // Compared by address among direct children: a null excluded spares none, and a deeper
    // descendant does not save the child that contains it.
    RemoveChildren(Require(node), [excluded](const Transform& child) { return &child != excluded; });
}

void TransformUtils::DestroyChildren(Transform* node, std::string_view namePart)
{
    // A case-sensitive substring test. An empty namePart is found in every name, so all children
    // are removed.
    RemoveChildren(Require(node),
                   [namePart](const Transform& child) { return child.name().find(namePart) != std::string::npos; });
}

void TransformUtils::DestroyChildrenExclude(Transform* node, std::string_view namePart)
{
    // The opposite test, so here an empty namePart removes nothing.
    RemoveChildren(Require(node),
                   [namePart](const Transform& child) { return child.name().find(namePart) == std::string::npos; });
}

void TransformUtils::RenameChildren(Transform* node, const std::string& newName)
{
    for (Transform* child : GetAllChildrenTF(node)) {
        child->gameObject()->SetName(newName);
    }
}

void TransformUtils::ToggleChildren(Transform* node, bool isShown)
{
    for (Transform* child : GetAllChildrenTF(node)) {
        child->gameObject()->SetActive(isShown);
    }
}

void TransformUtils::DisableChildren(Transform* node)
{
    ToggleChildren(node, false);
}

std::string TransformUtils::ToPath(const Transform* node, std::string_view separator)
{
    if (node == nullptr) {
        return {};
    }
    if (node->parent() == nullptr) {
        return node->name();
    }
    // The recursion reaches the root first and appends names on the way back, giving
    // "UI/Panel/Title" for Title under Panel under UI.
    std::string path = ToPath(node->parent(), separator);
    path += separator;
    path += node->name();
    return path;
}

std::string TransformUtils::ToPath(const Transform* node, const Transform* root, std::string_view separator)
{
    if (node == nullptr || node == root) {
        return {};
    }
    // The root's own name is left out: for "UI/Panel/Title" with UI as root the result is
    // "Panel/Title", the form GetTransformByPath takes relative to a parent when the separator is
    // "/". If root is not an ancestor, the path starts at the top of the hierarchy.
    if (node->parent() == nullptr || node->parent() == root) {
        return node->name();
    }
    std::string path = ToPath(node->parent(), root, separator);
    path += separator;
    path += node->name();
    return path;
}

void TransformUtils::LookAtParentRecursively(Transform* root)
{
    Transform& top = Require(root);
    // A node without children is left as it is when passed in directly, although leaves below a
    // larger subtree are turned.
    if (top.childCount() == 0) {
        return;
    }
    PostOrder(top, [](Transform& node) {
        if (node.parent() == nullptr) {
            return;
        }
        WithChildrenDetached(node, [&node]() {
            // The parent arrives as an argument because node.parent() is null while the node is
            // detached. A node at (0, -1, 0) under a parent at the origin gets the forward
            // direction (0, 1, 0), with the z axis as up.
            WithNodeDetached(node, [&node](Transform& parent) {
                const Vector3 forward = parent.position() - node.position();
                node.SetRotation(Quaternion::LookRotation(forward, Vector3(0.0f, 0.0f, 1.0f)));
            });
        });
    });
}

void TransformUtils::SetRotationRecursively(Transform* root, Quaternion rotation)
{
    PostOrder(Require(root), [rotation](Transform& node) {
        if (node.parent() == nullptr) {
            return;
        }
        // The rotation is a world rotation, so nested nodes all end up with the same one and do
        // not add up. Detaching the children keeps their positions from swinging round with the
        // node.
        WithChildrenDetached(node, [&node, rotation]() { node.SetRotation(rotation); });
    });
}

void TransformUtils::SetRotationRecursively(Transform* root, Vector3 eulerAngles)
{
    SetRotationRecursively(root, Quaternion::Euler(eulerAngles));
}

void TransformUtils::SetTransformWithoutAffectingChildren(Transform* node, Vector3 position, Quaternion rotation,
                                                          Vector3 scale)
{
    Transform& target = Require(node);
    WithChildrenDetached(target, [&]() {
        // These run while the node has no parent, when local values equal world values. The
        // arguments are therefore a world position, rotation and scale, also for a node that has a
        // parent again afterwards.
        const auto place = [&]() {
            target.SetLocalPosition(position);
            target.SetLocalRotation(rotation);
            target.SetLocalScale(scale);
        };
        if (target.parent() == nullptr) {
            place();
        } else {
            WithNodeDetached(target, [&](Transform&) { place(); });
        }
    });
}

void TransformUtils::DestroyTransformWithoutAffectingChildren(Transform* node, bool destroyImmediate)
{
    Transform& target = Require(node);
    Transform* parent = target.parent();
    // The children move up to the node's parent before it is destroyed, as they would otherwise be
    // destroyed with it. If the node is a root, parent is null and they become roots.
    for (Transform* child : GetAllChildrenTF(&target)) {
        child->SetParent(parent, true);
    }
    if (destroyImmediate) {
        engine::Object::DestroyImmediate(target.gameObject());
    } else {
        engine::Object::Destroy(target.gameObject());
    }
}

Transform* TransformUtils::GetYoungestSharedParent(const Transform* a, const Transform* b)
{
    if (a == nullptr || b == nullptr) {
        return nullptr;
    }
    const std::string pathA = ToPath(a, "/");
    const std::string pathB = ToPath(b, "/");
    const std::vector<std::string_view> partsA = SplitPath(pathA, "/");
    const std::vector<std::string_view> partsB = SplitPath(pathB, "/");
    const std::size_t shorter = std::min(partsA.size(), partsB.size());
    std::size_t same = 0;
    // Counts the leading names both paths share. "UI/Panel/Title" and "UI/Panel/Icon/Glow" share
    // two, so "UI/Panel" is looked up again by path. If one node is an ancestor of the other, the
    // shared path is that ancestor's own.
    while (same < shorter && partsA[same] == partsB[same]) {
        ++same;
    }
    if (same == 0) {
        return nullptr;
    }
    return GetTransformByPath(JoinPath(partsA, 0, same, "/"), "/");
}

bool TransformUtils::IsChildOfTransform(const Transform* parent, const Transform* child)
{
    if (parent == nullptr || child == nullptr) {
        return false;
    }
    // The walk starts above child, so a node is not a child of itself, but descendants at any
    // depth count.
    for (const Transform* up = child->parent(); up != nullptr; up = up->parent()) {
        if (up == parent) {
            return true;
        }
    }
    return false;
}

bool TransformUtils::IsEitherChildOfTransform(const Transform* a, const Transform* b)
{
    if (a == nullptr || b == nullptr) {
        return false;
    }
    const int depthA = GetDepth(a);
    const int depthB = GetDepth(b);
    // An ancestor is strictly less deep than its descendant, so equal depths, including a node
    // compared with itself, rule the relation out. Otherwise only the shallower node can be the
    // ancestor.
    if (depthA == depthB) {
        return false;
    }
    return depthA < depthB ? IsChildOfTransform(a, b) : IsChildOfTransform(b, a);
}

int TransformUtils::GetDepth(const Transform* node)
{
    int depth = 0;
    // A root has depth 0, and Title in "UI/Panel/Title" has depth 2.
    for (const Transform* up = Require(node).parent(); up != nullptr; up = up->parent()) {
        ++depth;
    }
    return depth;
}

void TransformUtils::SetLossyScale(Transform* node, Vector3 scale, bool onGlobalAxis)
{
    Transform& target = Require(node);
    // With the local scale at one, the matrix read next reflects the scale of the parents alone.
    // Reading it earlier would mix in the node's old scale.
    target.SetLocalScale(Vector3::one());
    engine::Matrix4x4 m = target.worldToLocalMatrix();
    if (onGlobalAxis) {
        // Each column is reduced to its length on the diagonal, which drops the rotation and keeps
        // the inverse scale. Under an unrotated parent scaled by 2 the lengths are 0.5, so a
        // wanted world scale of 1 gives a local scale of 0.5.
        m.SetColumn(0, engine::Vector4(m.GetColumn(0).magnitude(), 0.0f, 0.0f, 0.0f));
        m.SetColumn(1, engine::Vector4(0.0f, m.GetColumn(1).magnitude(), 0.0f, 0.0f));
        m.SetColumn(2, engine::Vector4(0.0f, 0.0f, m.GetColumn(2).magnitude(), 0.0f));
    }
    // Clears the translation, which MultiplyPoint3x4 would otherwise add to the scale.
    m.SetColumn(3, engine::Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    target.SetLocalScale(m.MultiplyPoint3x4(scale));
}

} // namespace QX::Vantel::Utils
