#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace ui {

class PointerEventData;

class IPointerClickHandler : public virtual IEventSystemHandler
{
public:
    // A press and its release both landed on this object, with no drag between.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

} // namespace ui
