#pragma once

#include <cstdint>
#include <string>

namespace QX::Vantel::UI {

// A window as the application statuses list it: only its name and priority are read through this face. It is
// declared in the core, whose statuses hold windows; the presentation framework's windows implement it.
class IWindow
{
public:
    virtual ~IWindow() = default;

    // For the framework's windows, the name of the window's scene object.
    virtual std::string Name() const = 0;
    // The window's priority; a higher one is shown above a lower one.
    virtual int32_t WindowPriority() const = 0;
};

} // namespace QX::Vantel::UI
