#pragma once
// One A/B test and the player's group in it, and the two texts of a group: its member name ("B") and the
// group a text names (a member name or a group number, "B" or "2"; anything else is Undefined).

#include "platform/engine/RecordInfo.h"

#include <string>
#include <string_view>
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

// The member name of a group ("Undefined", "A" to "I"); a value outside the enumeration gives its number.
std::string ToString(ABTestingUserDefinition user);
// The group a text names: one of the ten member names (exact case) or one of the numbers 0 to 9; Undefined for
// anything else ("42", "A, B", "").
ABTestingUserDefinition ParseABTestingUser(std::string_view text);

class ABTestingDefinition
{
public:
    ABTestingDefinition() = default;
    ABTestingDefinition(std::string tag, ABTestingUserDefinition user) : tag(std::move(tag)), user(user) {}

    static void DescribeFields(engine::RecordBuilder<ABTestingDefinition>& record)
    {
        record.Field("tag", &ABTestingDefinition::tag)
            .Field("user", &ABTestingDefinition::user)
            .Field("lockDefinition", &ABTestingDefinition::lockDefinition);
    }

    friend bool operator==(const ABTestingDefinition&, const ABTestingDefinition&) = default;

    std::string tag;
    ABTestingUserDefinition user = ABTestingUserDefinition::Undefined;
    // In the settings: keep this group whatever the server says.
    bool lockDefinition = false;
};

} // namespace Harbinet
