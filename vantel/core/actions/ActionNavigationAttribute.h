#pragma once

#include <string_view>

namespace QX::Vantel {

// Marks an action kind with the navigation group it belongs to.
struct ActionNavigationAttribute
{
    std::string_view Group;
};

} // namespace QX::Vantel
