#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace ui {

class PointerEventData;

class IPointerEnterHandler : public virtual IEventSystemHandler
{
public:
    // The pointer came over this object or one of its children.
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

} // namespace ui
