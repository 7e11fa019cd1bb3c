#pragma once

#include <string>

namespace QX::Vantel::Config {

// A named server address of the environment settings.
struct Server
{
    std::string Key;
    std::string Uri;
};

} // namespace QX::Vantel::Config
