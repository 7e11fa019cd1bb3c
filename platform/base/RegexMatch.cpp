/*
 * Finds capture groups by number or name. Misses return one shared unsuccessful group, so a
 * default-constructed match, which has no groups, reads as failed.
 */
#include "platform/base/RegexMatch.h"

namespace base {

namespace {

const RegexGroup& Unsuccessful()
{
    // Callers receive a reference, so the fallback has to outlive the call; hence a static.
    static const RegexGroup none;
    return none;
}

} // namespace

RegexMatch::RegexMatch(std::vector<RegexGroup> groups, std::shared_ptr<const GroupNames> names)
    : m_groups(std::move(groups)), m_names(std::move(names))
{
}

const RegexGroup& RegexMatch::Group(int32_t number) const
{
    if (number < 0 || static_cast<std::size_t>(number) >= m_groups.size()) {
        return Unsuccessful();
    }
    return m_groups[static_cast<std::size_t>(number)];
}

const RegexGroup& RegexMatch::Group(std::string_view name) const
{
    if (m_names) {
        for (const auto& [groupName, number] : *m_names) {
            if (groupName == name) {
                return Group(number);
            }
        }
    }
    return Unsuccessful();
}

} // namespace base
