#pragma once

#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
class Object;
} // namespace engine

// Operations on engine objects that read as their own. The placements expect a live object: null throws
// base::NullReferenceException.
class ObjectExtensions
{
public:
    ObjectExtensions() = delete;

    // Destroys the object once delay seconds of scaled time have passed, if it still exists then; a null
    // or destroyed object is ignored.
    static void Destroy(const engine::Ref<engine::Object>& obj, float delay = 0.0f);
    // World position 0, world rotation identity, local scale 1; gives the object back.
    static engine::GameObject* Identity(engine::GameObject* gameObject);
    // Local position 0, local rotation identity, local scale 1; gives the object back.
    static engine::GameObject* LocalIdentity(engine::GameObject* gameObject);
    // For an interface object: anchored position 0, world rotation identity, local scale 1. Other objects
    // are left as they are. Gives the object back.
    static engine::GameObject* RectIdentity(engine::GameObject* gameObject);
};
