/*
 * Decides whether a component may receive an event, and logs what a handler throws, for the
 * sending templates in the header.
 */
#include "platform/ui/ExecuteEvents.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"

namespace ui {

// Execute asks this when it collects handlers and again just before each call, so a handler that
// an earlier one disabled is left out.
bool ExecuteEvents::ShouldSendTo(const engine::Component& component)
{
    if (!component.IsAlive() || component.gameObject() == nullptr) {
        return false;
    }
    if (const auto* behaviour = dynamic_cast<const engine::Behaviour*>(&component)) {
        return behaviour->isActiveAndEnabled();
    }
    return component.gameObject()->activeInHierarchy();
}

void ExecuteEvents::LogFailure(std::exception_ptr failure)
{
    engine::Debug::LogException(failure);
}

} // namespace ui
