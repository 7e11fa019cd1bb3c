#pragma once
// The attribution networks.

#include <cstdint>
#include <string>

namespace Harbinet {

enum class PBANetwork
{
    None = 0,
    Appsflyer = 1,
};

// The member's name ("None", "Appsflyer"), or the number of a value without one.
inline std::string ToString(PBANetwork network)
{
    switch (network) {
    case PBANetwork::None:
        return "None";
    case PBANetwork::Appsflyer:
        return "Appsflyer";
    }
    return std::to_string(static_cast<int32_t>(network));
}

} // namespace Harbinet
