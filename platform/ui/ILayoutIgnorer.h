#pragma once

namespace ui {

// A layout element that asks to be left out of its parent's layout.
class ILayoutIgnorer
{
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace ui
