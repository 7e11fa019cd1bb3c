/*
 * Changes layers and active flags on scene objects, with Require turning a null pointer into an
 * exception before anything is touched.
 */
#include "vantel/utils/SceneObjectUtils.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace QX::Vantel::Runtime::Utils {

namespace {

engine::GameObject& Require(engine::GameObject* gameObject)
{
    if (gameObject == nullptr) {
        throw base::NullReferenceException();
    }
    return *gameObject;
}

// Recurses depth-first, parent before children, and includes inactive children; a node without
// children ends the descent.
void SetLayerBelow(engine::Transform& node, int32_t layer)
{
    node.gameObject()->SetLayer(layer);
    for (int i = 0; i < node.childCount(); ++i) {
        SetLayerBelow(*node.GetChild(i), layer);
    }
}

} // namespace

void SceneObjectUtils::SetLayer(engine::GameObject* gameObject, int32_t layer)
{
    SetLayerBelow(*Require(gameObject).transform(), layer);
}

void SceneObjectUtils::SetActiveIfShould(engine::GameObject* gameObject, bool isActive)
{
    engine::GameObject& target = Require(gameObject);
    // Compares the object's own flag, so an object hidden only by an inactive parent still counts
    // as active.
    if (target.activeSelf() != isActive) {
        target.SetActive(isActive);
    }
}

} // namespace QX::Vantel::Runtime::Utils
