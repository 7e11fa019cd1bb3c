/*
 * Resets the placement of engine objects and destroys them with a check for null first. The
 * placement methods get their transform from TransformOf, which throws on null before anything has
 * changed, and return the pointer they were given so that calls can be chained.
 */
#include "vantel/utils/ObjectExtensions.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

engine::Transform& TransformOf(engine::GameObject* gameObject)
{
    if (gameObject == nullptr) {
        throw base::NullReferenceException();
    }
    return *gameObject->transform();
}

} // namespace

void ObjectExtensions::Destroy(const engine::Ref<engine::Object>& obj, float delay)
{
    if (obj) {
        engine::Object::Destroy(obj.get(), delay);
    }
}

engine::GameObject* ObjectExtensions::Identity(engine::GameObject* gameObject)
{
    engine::Transform& t = TransformOf(gameObject);
    t.SetPosition(Vector3::zero());
    t.SetRotation(Quaternion::identity());
    t.SetLocalScale(Vector3::one());
    return gameObject;
}

// Works relative to the parent: a child lands on its parent's origin, where Identity would move it
// to the world's.
engine::GameObject* ObjectExtensions::LocalIdentity(engine::GameObject* gameObject)
{
    engine::Transform& t = TransformOf(gameObject);
    t.SetLocalPosition(Vector3::zero());
    t.SetLocalRotation(Quaternion::identity());
    t.SetLocalScale(Vector3::one());
    return gameObject;
}

engine::GameObject* ObjectExtensions::RectIdentity(engine::GameObject* gameObject)
{
    // Null still throws here, inside TransformOf. The pointer form of dynamic_cast yields null for
    // a plain transform instead of throwing.
    auto* rect = dynamic_cast<ui::RectTransform*>(&TransformOf(gameObject));
    if (rect != nullptr) {
        rect->SetAnchoredPosition3D(Vector3::zero());
        rect->SetRotation(Quaternion::identity());
        rect->SetLocalScale(Vector3::one());
    }
    return gameObject;
}
