/*
 * Converts ad-play rules between JSON and AdPlayRule values and forms the preference key of a
 * unit's display count. ListFromText parses and passes on to ListFromJson, which checks each item,
 * drops implausible ids and sorts the rest; ListToText writes rules back. No state is shared
 * between calls.
 */
#include "services/AdPlayRule.h"

#include "platform/engine/Debug.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Harbinet {

namespace {

bool IsIdCharacter(char c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// An int32 member, when present; false when it is present with another type or out of range.
bool ReadInt(const nlohmann::json& object, const char* name, int32_t& out)
{
    const auto it = object.find(name);
    // A missing or null member leaves out untouched, so the caller's default stands.
    if (it == object.end() || it->is_null()) {
        return true;
    }
    if (!it->is_number_integer()) {
        return false;
    }
    const int64_t value = it->get<int64_t>();
    // Tested on the unsigned value: 18446744073709551615 read as int64_t becomes -1 and would pass
    // the range test below.
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) {
        return false;
    }
    if (value < INT32_MIN || value > INT32_MAX) {
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

} // namespace

bool AdPlayRule::IsPlausibleId(std::string_view id) noexcept
{
    // all_of is true for an empty range, so emptiness has its own test.
    return !id.empty() && id.size() <= kMaxIdLength && std::all_of(id.begin(), id.end(), IsIdCharacter);
}

std::string AdPlayRule::ShowCountKey(std::string_view unitId)
{
    std::string key = kShowCountPrefix;
    key.append(unitId);
    return key;
}

std::optional<std::vector<AdPlayRule>> AdPlayRule::ListFromJson(const nlohmann::json& value)
{
    if (!value.is_array()) {
        return std::nullopt;
    }
    std::vector<AdPlayRule> rules;
    for (const nlohmann::json& item : value) {
        if (!item.is_object()) {
            return std::nullopt;
        }
        AdPlayRule rule;
        if (const auto id = item.find("id"); id != item.end() && !id->is_null()) {
            if (!id->is_string()) {
                return std::nullopt;
            }
            rule.id = id->get<std::string>();
        }
        // A member of the wrong type rejects the whole list, even when this rule's id would only
        // have dropped the rule.
        if (!ReadInt(item, "sort", rule.sort) || !ReadInt(item, "times", rule.times)) {
            return std::nullopt;
        }
        if (!IsPlausibleId(rule.id)) {
            engine::Debug::LogWarning("AppLovinClientImpl: an ad-play rule without a plausible unit id is dropped");
            continue;
        }
        rules.push_back(std::move(rule));
    }
    // Ids a, b, c with sorts 2, 1, 1 come out as b, c, a.
    std::stable_sort(rules.begin(), rules.end(),
                     [](const AdPlayRule& a, const AdPlayRule& b) { return a.sort < b.sort; });
    return rules;
}

std::optional<std::vector<AdPlayRule>> AdPlayRule::ListFromText(std::string_view text)
{
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return ListFromJson(value);
}

std::string AdPlayRule::ListToText(const std::vector<AdPlayRule>& rules)
{
    // Starting from an array makes an empty rule list give [] instead of null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const AdPlayRule& rule : rules) {
        list.push_back({{"id", rule.id}, {"sort", rule.sort}, {"times", rule.times}});
    }
    return list.dump();
}

} // namespace Harbinet
