#pragma once

namespace ui {

// The common base of the pointer-event handler interfaces. A component receives an event by deriving
// from the handler interface of that event; the event system finds it with a cast.
class IEventSystemHandler
{
public:
    virtual ~IEventSystemHandler() = default;
};

} // namespace ui
