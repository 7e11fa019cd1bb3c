#pragma once
// Which backend request failed, as OnRequestServerError names it; requests sent with Null report nothing.

#include <cstdint>

namespace Harbinet {

enum class RequestID : int32_t
{
    Null = 0,
    UserType = 1,
    GameData = 2,
};

} // namespace Harbinet
