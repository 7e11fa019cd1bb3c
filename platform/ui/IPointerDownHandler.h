#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace ui {

class PointerEventData;

class IPointerDownHandler : public virtual IEventSystemHandler
{
public:
    // A press began over this object (the nearest handler up from the hit).
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

} // namespace ui
