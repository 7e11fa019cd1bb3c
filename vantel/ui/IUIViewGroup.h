#pragma once

#include "vantel/ui/UILayout.h"

namespace QX::Vantel::UI {

class IUIView;

// A view that adopts child views under its own transform.
class IUIViewGroup
{
public:
    virtual ~IUIViewGroup() = default;

    virtual void AddView(IUIView* view, bool worldPositionStays = false) = 0;
    virtual void AddView(IUIView* view, UILayout layout) = 0;
    virtual void RemoveView(IUIView* view, bool worldPositionStays = false) = 0;
};

} // namespace QX::Vantel::UI
