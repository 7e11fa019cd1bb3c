/*
 * Switches a behaviour on or off and combines that flag with its object's active state.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/GameObject.h"

namespace engine {

void Behaviour::SetEnabled(bool value)
{
    if (m_enabled == value) {
        return;
    }
    // Stored before the hook runs, so the hook sees the new state.
    m_enabled = value;
    OnActivationChanged();
}

bool Behaviour::isActiveAndEnabled() const
{
    return m_enabled && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

} // namespace engine
