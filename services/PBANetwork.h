#pragma once
// The attribution networks.

namespace Harbinet {

enum class PBANetwork
{
    None = 0,
    Appsflyer = 1,
};

} // namespace Harbinet
