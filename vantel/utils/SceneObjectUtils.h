#pragma once

#include <cstdint>

namespace engine {
class GameObject;
} // namespace engine

namespace QX::Vantel::Runtime::Utils {

// Helpers for whole scene objects. Each expects a live object: null throws base::NullReferenceException.
class SceneObjectUtils
{
public:
    SceneObjectUtils() = delete;

    // Puts the object and every object below it on layer (0 to 31).
    static void SetLayer(engine::GameObject* gameObject, int32_t layer);
    // Sets the object's own active flag only when it differs, so that no activation callbacks run for
    // nothing.
    static void SetActiveIfShould(engine::GameObject* gameObject, bool isActive);
};

} // namespace QX::Vantel::Runtime::Utils
