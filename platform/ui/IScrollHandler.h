#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace ui {

class PointerEventData;

class IScrollHandler : public virtual IEventSystemHandler
{
public:
    // The scroll wheel turned over this object; scrollDelta holds the amount.
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

} // namespace ui
