#pragma once
// The notice of a loaded advert that reaches the revenue threshold.

#include <string>

namespace Harbinet {

struct AdData
{
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0.0;
};

} // namespace Harbinet
