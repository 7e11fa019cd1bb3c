#pragma once

#include "platform/ui/ILayoutController.h"

namespace ui {

// Sets its own object's rectangle; runs before the groups of the same object.
class ILayoutSelfController : public ILayoutController
{
};

} // namespace ui
