#pragma once

#include "platform/engine/Component.h"

namespace engine {

class TypeRegistry;

// A component that can be switched on and off.
class Behaviour : public Component
{
public:
    bool enabled() const noexcept { return m_enabled; }
    // Switching runs OnEnable / OnDisable at once when the object is active.
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    Behaviour() = default;

private:
    bool m_enabled = true;
};

} // namespace engine
