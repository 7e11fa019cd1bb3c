/*
 * Delivers an event to a method looked up by name on the target, through the component's own
 * message handling or, for other objects, the type registry.
 */
#include "platform/ui/PersistentCall.h"

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/TypeRegistry.h"

#include <typeinfo>

namespace ui {

void PersistentCall::Invoke(const std::any& argument) const
{
    engine::Object* object = target.get();
    if (object == nullptr) {
        return;
    }
    bool received = false;
    if (auto* component = dynamic_cast<engine::Component*>(object)) {
        // Components are tried first; the registry lookup by dynamic type serves only objects that
        // are not components.
        received = component->ReceiveMessage(methodName, argument);
    } else if (const engine::TypeInfo* type = engine::TypeRegistry::Main().Find(typeid(*object))) {
        received = type->InvokeMessage(*object, methodName, argument);
    }
    if (!received) {
        engine::Debug::LogError("A listener's target '" + object->name() + "' has no method named '" + methodName +
                                "'.");
    }
}

} // namespace ui
