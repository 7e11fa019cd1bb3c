#pragma once

#include <cstdint>

// Whether a message popup offers a tool or only informs.
enum class PopupDataType : int32_t
{
    Tool = 1,
    Hint = 2
};
