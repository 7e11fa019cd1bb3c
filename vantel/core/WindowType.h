#pragma once

#include <cstdint>

namespace QX::Vantel::UI {

// The kind of a window; it decides what a newly shown window covers (WindowManager::Overlay).
enum class WindowType : int32_t
{
    FULL = 0,
    POPUP = 1,
    DIALOG = 2,
    PROGRESS = 3,
    QUEUED_POPUP = 4
};

} // namespace QX::Vantel::UI
