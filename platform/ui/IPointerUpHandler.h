#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace ui {

class PointerEventData;

class IPointerUpHandler : public virtual IEventSystemHandler
{
public:
    // The press that this object received ended, wherever the pointer is.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace ui
