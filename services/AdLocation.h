#pragma once
// A place in the game that asks for an advert; AdPlacement names one.

#include <string>

namespace Harbinet {

class AdLocation
{
public:
    virtual ~AdLocation() = default;

    // The place's text form.
    virtual std::string ToString() const = 0;
};

} // namespace Harbinet
