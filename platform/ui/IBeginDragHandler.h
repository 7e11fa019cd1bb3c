#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace ui {

class PointerEventData;

class IBeginDragHandler : public virtual IEventSystemHandler
{
public:
    // The pointer moved past the drag threshold while pressed on this object.
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace ui
