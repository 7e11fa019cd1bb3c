/*
 * Converts a group to text and back through one name table whose index is the group's number, so
 * the table must keep the enumeration's order.
 */
#include "services/ABTestingDefinition.h"

#include <array>

namespace Harbinet {

namespace {

constexpr std::array<std::string_view, 10> kNames = {"Undefined", "A", "B", "C", "D", "E", "F", "G", "H", "I"};

} // namespace

std::string ToString(ABTestingUserDefinition user)
{
    const auto value = static_cast<int>(user);
    return value >= 0 && value < static_cast<int>(kNames.size()) ? std::string(kNames[value]) : std::to_string(value);
}

ABTestingUserDefinition ParseABTestingUser(std::string_view text)
{
    // "2" gives B directly; "10" matches no name either and ends as Undefined, so numbers ToString
    // writes for values outside the table do not parse back.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
        return static_cast<ABTestingUserDefinition>(text[0] - '0');
    }
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == text) {
            return static_cast<ABTestingUserDefinition>(i);
        }
    }
    return ABTestingUserDefinition::Undefined;
}

} // namespace Harbinet
