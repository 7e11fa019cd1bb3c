#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace ui {

class PointerEventData;

class IDragHandler : public virtual IEventSystemHandler
{
public:
    // The pointer moved during a drag of this object.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

} // namespace ui
