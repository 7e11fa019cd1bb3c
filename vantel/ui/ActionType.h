#pragma once

#include <cstdint>

namespace QX::Vantel::UI {

// What WindowManager::Overlay decides for the window underneath a newly shown one.
enum class ActionType : int32_t
{
    None = 0,
    Hide = 1,
    Dismiss = 2
};

} // namespace QX::Vantel::UI
