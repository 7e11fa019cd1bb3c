#pragma once
// Hands a pointer or drag event that the owner's object handled on to what lies behind it under the pointer.
// The hits under the pointer are walked front to back: the hits in front of the owner are passed over (their
// receivers remembered), then the owner's own hits, then hits that reach a receiver already seen in front;
// what is left are the candidates (all hits when nothing is left). The event goes to the first candidate
// with a receiver other than the owner, or to every such candidate when told to relay to all. A receiver
// that is handling the same event further up a relay is never given it again, so two relays that face each
// other stop after one pass.

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/ExecuteEvents.h"

#include <functional>
#include <typeindex>

namespace engine {
class TypeRegistry;
}

namespace ui {
class PointerEventData;
}

namespace QX::Vantel::UI {

class EventPropagatorBase : public engine::MonoBehaviour
{
public:
    // Relays eventData, of the kind that H handles, from owner to the receivers behind it (see above).
    template <class H>
    static void Propagate(engine::GameObject* owner, ui::PointerEventData& eventData,
                          ui::ExecuteEvents::Method<H> handler, bool propagatorToAll)
    {
        const Kind kind{
            std::type_index(typeid(H)),
            [](engine::GameObject* go) { return ui::ExecuteEvents::GetEventHandler<H>(go); },
            [handler](engine::GameObject* receiver, ui::PointerEventData& data) {
                ui::ExecuteEvents::Execute<H>(receiver, data, handler);
            },
        };
        Relay(owner, eventData, kind, propagatorToAll);
    }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    EventPropagatorBase() = default;

private:
    struct Kind
    {
        std::type_index type;
        std::function<engine::GameObject*(engine::GameObject*)> receiverOf;
        std::function<void(engine::GameObject*, ui::PointerEventData&)> deliver;
    };

    static void Relay(engine::GameObject* owner, ui::PointerEventData& eventData, const Kind& kind,
                      bool propagatorToAll);
};

} // namespace QX::Vantel::UI
