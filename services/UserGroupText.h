#pragma once
// The player's A/B group as the analytics and attribution SDKs take it: the first definition's tag and the
// name of its group ("tag:B").

#include "services/ABTestingDefinition.h"

#include <optional>
#include <string>
#include <vector>

namespace Harbinet {

// The member's name ("Undefined", "A" to "I"), or the number of a value without one.
inline std::string GroupName(ABTestingUserDefinition user)
{
    static constexpr const char* kNames[] = {"Undefined", "A", "B", "C", "D", "E", "F", "G", "H", "I"};
    const auto index = static_cast<std::size_t>(user);
    return index < std::size(kNames) ? kNames[index] : std::to_string(static_cast<int>(user));
}

// "{tag}:{group}" of the first definition; nothing for an empty list.
inline std::optional<std::string> UserGroupText(const std::vector<ABTestingDefinition>& definitions)
{
    if (definitions.empty()) {
        return std::nullopt;
    }
    return definitions.front().tag + ":" + GroupName(definitions.front().user);
}

} // namespace Harbinet
