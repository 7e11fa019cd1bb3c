#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace ui {

class PointerEventData;

class IEndDragHandler : public virtual IEventSystemHandler
{
public:
    // The drag of this object ended with the release.
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace ui
