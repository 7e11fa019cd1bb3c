#pragma once

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class RectTransform;

// The base of the user-interface behaviours: they live on objects with a RectTransform and hear when its
// size changes. Subclasses that override OnEnable or OnDisable call the base version.
class UIBehaviour : public engine::MonoBehaviour
{
public:
    // Whether the behaviour takes part in the interface: enabled on an active object.
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    // The object's RectTransform, added when it has none yet; null once the behaviour is detached.
    RectTransform* rectTransform();

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    UIBehaviour() = default;

    // The size of the object's rectangle changed (only while enabled on an active object).
    virtual void OnRectTransformDimensionsChange() {}

private:
    friend class RectTransform;

    engine::Ref<RectTransform> m_rectTransform;
};

} // namespace ui
