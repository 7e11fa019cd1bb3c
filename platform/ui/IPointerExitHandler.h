#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace ui {

class PointerEventData;

class IPointerExitHandler : public virtual IEventSystemHandler
{
public:
    // The pointer left this object and its children.
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

} // namespace ui
