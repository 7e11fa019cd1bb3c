#pragma once

namespace QX::Vantel::Utils {

// The base of every attribute that TypeDetails attaches to a type. Attributes are plain data, copied in
// when a type is described and read back by their C++ type.
class Attribute
{
public:
    virtual ~Attribute() = default;
};

} // namespace QX::Vantel::Utils
