/*
 * Names three load modes with fixed int32_t values.
 */
#pragma once

#include <cstdint>

namespace QX::Vantel::Config {

enum class LoadType : int32_t
{
    Lazy = 0,
    Preload = 1,
    Custom = 2
};

} // namespace QX::Vantel::Config
