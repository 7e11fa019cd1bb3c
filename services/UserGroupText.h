#pragma once
// The player's A/B group as the analytics and attribution SDKs take it: the first definition's tag and the
// name of its group ("tag:B").

#include "services/ABTestingDefinition.h"

#include <optional>
#include <string>
#include <vector>

namespace Harbinet {

// "{tag}:{group}" of the first definition; nothing for an empty list.
inline std::optional<std::string> UserGroupText(const std::vector<ABTestingDefinition>& definitions)
{
    if (definitions.empty()) {
        return std::nullopt;
    }
    return definitions.front().tag + ":" + ToString(definitions.front().user);
}

} // namespace Harbinet
