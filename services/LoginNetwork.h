#pragma once
// The login module's networks.

#include <cstdint>
#include <string>

namespace Harbinet {

enum class LoginNetwork
{
    None = 0,
    Facebook = 1,
    CustomAppsFlyer = 2,
};

// The member's name ("None", "Facebook", "CustomAppsFlyer"), or the number of a value without one.
inline std::string ToString(LoginNetwork network)
{
    switch (network) {
    case LoginNetwork::None:
        return "None";
    case LoginNetwork::Facebook:
        return "Facebook";
    case LoginNetwork::CustomAppsFlyer:
        return "CustomAppsFlyer";
    }
    return std::to_string(static_cast<int32_t>(network));
}

} // namespace Harbinet
