#pragma once

namespace ui {

// A graphic that draws with a stencil that masks above it set up; told when masks come or go.
class IMaskable
{
public:
    virtual ~IMaskable() = default;
    virtual void RecalculateMasking() = 0;
};

} // namespace ui
