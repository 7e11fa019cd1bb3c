#pragma once
// One A/B test and the player's group in it.

#include <string>
#include <utility>

namespace Harbinet {

enum class ABTestingUserDefinition
{
    Undefined = 0,
    A = 1,
    B = 2,
    C = 3,
    D = 4,
    E = 5,
    F = 6,
    G = 7,
    H = 8,
    I = 9,
};

class ABTestingDefinition
{
public:
    ABTestingDefinition() = default;
    ABTestingDefinition(std::string tag, ABTestingUserDefinition user) : tag(std::move(tag)), user(user) {}

    std::string tag;
    ABTestingUserDefinition user = ABTestingUserDefinition::Undefined;
    // In the settings: keep this group whatever the server says.
    bool lockDefinition = false;
};

} // namespace Harbinet
