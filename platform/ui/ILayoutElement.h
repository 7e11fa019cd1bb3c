#pragma once

namespace ui {

// Something that tells layout how big it wants to be. The calculations run bottom-up before the sizes are
// read: horizontal first, vertical after the widths are set (so a height may depend on the width). A
// value below 0 means "no opinion"; layoutPriority decides between several elements on one object.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

} // namespace ui
