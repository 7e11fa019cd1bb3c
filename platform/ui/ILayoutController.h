#pragma once

namespace ui {

// Something that sets rectangles: its own (ILayoutSelfController) or its children's (ILayoutGroup). Widths
// are set for a whole tree before any height is.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

} // namespace ui
