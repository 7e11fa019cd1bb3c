#pragma once
// Builds the objects of a Document. A prefab's root is made inactive first, so that nothing in the copy
// wakes while it is incomplete: objects, then components, then every field (references resolved to this
// copy's own objects and components), and only then the root takes its own active flag, which runs Awake
// and OnEnable over the finished tree. A scene's objects are built inside the scene manager's builder,
// where the whole scene stays dormant until it is loaded.

#include "platform/content/Document.h"

#include <span>
#include <vector>

namespace engine {
class GameObject;
class Object;
class Transform;
} // namespace engine

namespace content {

class DocumentBuilder
{
public:
    DocumentBuilder() = delete;

    // A new copy of a prefab document under parent (null: a root of the active scene), keeping the
    // document's local placement. content holds the loaded asset of each of the document's content keys.
    // Throws ContentException when a reference does not fit its field; nothing of the copy remains then.
    static engine::GameObject* Instantiate(const Document& document, engine::Transform* parent,
                                           std::span<engine::Object* const> content);
    // The roots of a scene document, made in the scene being built (see SceneManager's builders).
    static std::vector<engine::GameObject*> BuildScene(const Document& document,
                                                       std::span<engine::Object* const> content);
};

} // namespace content
