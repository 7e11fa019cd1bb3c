#pragma once

#include <cstdint>

namespace QX::Vantel::UI {

// How a window's scene object came to be, which decides how it goes on dismissal: a copy of a template
// held by the program is destroyed, an instance made by key is released to the remote-content system.
enum class WindowCreateResourceType : int32_t
{
    Template = 0,
    RemoteContent = 1
};

} // namespace QX::Vantel::UI
