#pragma once

#include <cstdint>

namespace QX::Vantel::Config {

// A version number: major, minor and build.
struct Version
{
    int32_t Major = 0;
    int32_t Minor = 0;
    int32_t Build = 0;

    friend bool operator==(const Version&, const Version&) = default;
};

} // namespace QX::Vantel::Config
