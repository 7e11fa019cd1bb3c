#pragma once

#include <cstdint>

namespace QX::Vantel {

// The kind of base path an asset is loaded from.
enum class ResLoadLocation : std::int32_t
{
    Resource = 0,
    Streaming = 1,
    Persistent = 2,
    Cache = 3,
};

} // namespace QX::Vantel
