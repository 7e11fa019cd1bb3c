#pragma once
// Helpers for the scene tree: finding nodes by path, children and their components, paths as text,
// ancestry, and placement changes that leave children where they are. "Nothing" is a null pointer. Unless
// an operation says what a missing node gives, it expects a live one and throws
// base::NullReferenceException for null.

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace QX::Vantel::Utils {

class TransformUtils
{
public:
    TransformUtils() = delete;

    // Sets the node's local scale and, with recursion, that of every node below it.
    static void SetScale(engine::Transform* node, engine::Vector3 scale, bool recursion = true);

    // The node at a path of names from the top of the scene tree: first the engine's search for an active
    // object by that name or "/"-path, then the active scene's roots by the first name and the rest of the
    // path below that root (trailing spaces cut off). Nothing for an empty path or no match.
    static engine::Transform* GetTransformByPath(std::string_view path, std::string_view separator = "/");
    // The node at a "/"-path below parent; nothing for an empty path or a null parent.
    static engine::Transform* GetTransformByPath(const engine::Transform* parent, std::string_view path);
    // The last node of the path below parent, creating each missing node (empty, or a copy of
    // templateObject) at its parent's origin. Without a parent the first name is an active object found
    // anywhere, else a new object at the top of the tree. Nothing for an empty or white-space path.
    static engine::Transform* GetOrAddChildByPath(engine::Transform* parent, std::string_view path,
                                                  engine::GameObject* templateObject = nullptr,
                                                  std::string_view separator = "/");
    // The T of the node that GetTransformByPath(path) finds, or nothing.
    template <class T> static T* GetComponentByPath(std::string_view path)
    {
        engine::Transform* node = GetTransformByPath(path, "/");
        return node != nullptr ? node->GetComponent<T>() : nullptr;
    }

    // Local position and angles 0, local scale 1.
    static void ResetTransform(engine::Transform* node);
    // World position 0, world rotation identity, world scale 1 along the world axes.
    static void ResetGlobalTransform(engine::Transform* node);

    // The direct children in sibling order.
    static std::vector<engine::Transform*> GetAllChildrenTF(const engine::Transform* node);
    // The objects of the direct children in sibling order; without includeInactive only those whose own
    // active flag is set.
    static std::vector<engine::GameObject*> GetSceneObjectsInChildren(const engine::Transform* node,
                                                                      bool includeInactive = false);

    // Destroys every direct child's object at the end of the frame / at once (last child first).
    static void DestroyAllChildren(engine::Transform* node);
    static void DestroyAllChildrenImmediate(engine::Transform* node);
    // Remove the selected direct children: every one but excluded; those whose name contains namePart;
    // those whose name does not (case-sensitive). While the game runs a removed child leaves the child
    // list at once and its object is destroyed at the end of the frame.
    static void DestroyChildrenExclude(engine::Transform* node, const engine::Transform* excluded);
    static void DestroyChildren(engine::Transform* node, std::string_view namePart);
    static void DestroyChildrenExclude(engine::Transform* node, std::string_view namePart);
    // Destroys the T of each direct child that has one.
    template <class T> static void DestroyChildrenComponents(engine::Transform* node)
    {
        for (engine::Transform* child : GetAllChildrenTF(&Require(node))) {
            if (T* component = child->GetComponent<T>()) {
                engine::Object::Destroy(component);
            }
        }
    }
    // Destroys every T on the node and below it (on inactive objects too with includeInactive).
    template <class T> static void DestroyAllChildrenComponents(engine::Transform* node, bool includeInactive)
    {
        for (T* component : Require(node).GetComponentsInChildren<T>(includeInactive)) {
            engine::Object::Destroy(component);
        }
    }

    static void RenameChildren(engine::Transform* node, const std::string& newName);
    // Activates or deactivates every direct child's object.
    static void ToggleChildren(engine::Transform* node, bool isShown = true);
    static void DisableChildren(engine::Transform* node);

    // The names from the top of the scene tree down to node, joined with separator; empty for null.
    static std::string ToPath(const engine::Transform* node, std::string_view separator = "/");
    // ToPath of the component's node; empty for null.
    template <class T>
    requires(std::is_base_of_v<engine::Component, T> && !std::is_base_of_v<engine::Transform, T>) static std::string
        ToPath(const T* component, std::string_view separator = "/")
    {
        return component != nullptr ? ToPath(component->transform(), separator) : std::string();
    }
    // The names below root down to node; empty for null or for root itself. A node outside root's subtree
    // gets its whole path.
    static std::string ToPath(const engine::Transform* node, const engine::Transform* root,
                              std::string_view separator = "/");

    // The T on the component's object, added when it has none; nothing for null.
    template <class T> static T* GetOrAddComponent(engine::Component* node)
    {
        if (node == nullptr || node->gameObject() == nullptr) {
            return nullptr;
        }
        if (T* found = node->GetComponent<T>()) {
            return found;
        }
        return node->gameObject()->AddComponent<T>();
    }
    // The T of the first of the parent's children (the node among them) that has one; for a root, its own
    // T. Nothing for null.
    template <class T> static T* GetComponentInSiblings(const engine::Transform* node)
    {
        if (node == nullptr) {
            return nullptr;
        }
        if (node->parent() == nullptr) {
            return node->GetComponent<T>();
        }
        return GetComponentInTopLevelChildren<T>(node->parent());
    }
    // The T of the first direct child that has one; nothing for null.
    template <class T> static T* GetComponentInTopLevelChildren(const engine::Transform* node)
    {
        if (node == nullptr) {
            return nullptr;
        }
        for (int i = 0; i < node->childCount(); ++i) {
            if (T* found = node->GetChild(i)->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    // Turns every node below root (root too, when it has a parent) to look at its parent, up (0, 0, 1),
    // without moving any node or turning its children. Nothing happens when root has no children.
    static void LookAtParentRecursively(engine::Transform* root);
    // Gives every node of the subtree that has a parent that world rotation, moving no node.
    static void SetRotationRecursively(engine::Transform* root, engine::Quaternion rotation);
    static void SetRotationRecursively(engine::Transform* root, engine::Vector3 eulerAngles);
    // Gives the node this world placement while its children keep theirs.
    static void SetTransformWithoutAffectingChildren(engine::Transform* node, engine::Vector3 position,
                                                     engine::Quaternion rotation, engine::Vector3 scale);
    // Moves the node's children under its parent (keeping their world placement), then destroys the node's
    // object (at once with destroyImmediate, else at the end of the frame).
    static void DestroyTransformWithoutAffectingChildren(engine::Transform* node, bool destroyImmediate = false);
    // The deepest node whose path both nodes' paths begin with, found by that path; nothing when either is
    // null or they share no top node.
    static engine::Transform* GetYoungestSharedParent(const engine::Transform* a, const engine::Transform* b);

    // Whether parent is an ancestor of child (a node is not its own child); false for null.
    static bool IsChildOfTransform(const engine::Transform* parent, const engine::Transform* child);
    // Whether the shallower node is an ancestor of the deeper; false for null or equal depths.
    static bool IsEitherChildOfTransform(const engine::Transform* a, const engine::Transform* b);
    // The number of the node's ancestors.
    static int GetDepth(const engine::Transform* node);
    // Sets the local scale so that the world scale becomes scale: along the world axes with onGlobalAxis
    // (the parents' rotation dropped), else through the parents' full world-to-local map.
    static void SetLossyScale(engine::Transform* node, engine::Vector3 scale, bool onGlobalAxis);

private:
    template <class T> static T& Require(T* object)
    {
        if (object == nullptr) {
            throw base::NullReferenceException();
        }
        return *object;
    }
};

} // namespace QX::Vantel::Utils
