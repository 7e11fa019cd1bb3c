#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace ui {

class PointerEventData;

class IInitializePotentialDragHandler : public virtual IEventSystemHandler
{
public:
    // A press began over this object, which can be dragged; it may clear useDragThreshold.
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

} // namespace ui
