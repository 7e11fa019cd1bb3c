#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace ui {

class PointerEventData;

class IDropHandler : public virtual IEventSystemHandler
{
public:
    // A drag ended with the release over this object.
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

} // namespace ui
