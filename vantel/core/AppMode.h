/*
 * Names the application's modes as an enum with explicit 32-bit values.
 */
#pragma once

#include <cstdint>

namespace QX::Vantel {

enum class AppMode : int32_t
{
    Developing = 0,
    QA = 1,
    Release = 2
};

} // namespace QX::Vantel
