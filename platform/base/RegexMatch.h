#pragma once

#include "platform/base/RegexGroup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

// A regular-expression match: group 0 is the whole match, then one group per capturing parenthesis in the
// order of the opening parentheses, named groups included. A failed match is unsuccessful throughout.
class RegexMatch
{
public:
    // Group names with their numbers, shared by every match of one compiled pattern.
    using GroupNames = std::vector<std::pair<std::string, int32_t>>;

    RegexMatch() = default;
    RegexMatch(std::vector<RegexGroup> groups, std::shared_ptr<const GroupNames> names);

    bool Success() const { return Whole().Success(); }
    const std::string& Value() const { return Whole().Value(); }
    // Position and size in UTF-16 units of the input.
    int32_t Index() const { return Whole().Index(); }
    int32_t Length() const { return Whole().Length(); }

    // Every group, by number; [0] is the whole match.
    const std::vector<RegexGroup>& Groups() const { return m_groups; }
    // The group with that number or name; an unsuccessful group when the pattern has none such.
    const RegexGroup& Group(int32_t number) const;
    const RegexGroup& Group(std::string_view name) const;

private:
    const RegexGroup& Whole() const { return Group(0); }

    std::vector<RegexGroup> m_groups;
    std::shared_ptr<const GroupNames> m_names;
};

} // namespace base
