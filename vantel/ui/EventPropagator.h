#pragma once

#include "platform/ui/ExecuteEvents.h"
#include "vantel/ui/EventPropagatorBase.h"

namespace QX::Vantel::UI {

// The base of the propagators that relay one event kind, the one that H handles. A member receives the
// event as a handler of H and calls Propagate with it.
template <class H> class EventPropagator : public EventPropagatorBase
{
public:
    // Every receiver behind the owner gets the event, not only the first.
    bool propagatorToAll() const noexcept { return _propagatorToAll; }
    void SetPropagatorToAll(bool value) noexcept { _propagatorToAll = value; }

protected:
    explicit EventPropagator(ui::ExecuteEvents::Method<H> handler) : _handler(handler) {}

    void Propagate(ui::PointerEventData& eventData)
    {
        EventPropagatorBase::Propagate<H>(gameObject(), eventData, _handler, _propagatorToAll);
    }

    bool _propagatorToAll = false;
    ui::ExecuteEvents::Method<H> _handler;
};

} // namespace QX::Vantel::UI
