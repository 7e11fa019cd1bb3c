#pragma once

#include "platform/ui/ILayoutController.h"

namespace ui {

// Sets the rectangles of its object's children.
class ILayoutGroup : public ILayoutController
{
};

} // namespace ui
