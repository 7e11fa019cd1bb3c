#pragma once
// One of the backend's ad-play rules: a rewarded unit, its place in the order of rules and its daily display
// cap. The rules travel and are stored as a JSON array of {"id", "sort", "times"} objects. A unit's displays
// since the last daily reset are kept in the preference store under kShowCountPrefix followed by the unit id,
// so that no id the backend names can overwrite another value of the store.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Harbinet {

struct AdPlayRule
{
    static constexpr const char* kShowCountPrefix = "AdUnitShows:";
    static constexpr std::size_t kMaxIdLength = 64;

    // Rewarded unit id.
    std::string id;
    // Rules are used in ascending sort.
    int32_t sort = 0;
    // Daily display cap of the unit; below 1 means no cap.
    int32_t times = 0;

    bool operator==(const AdPlayRule&) const = default;

    // 1 to 64 ASCII letters, digits, "_" or "-".
    static bool IsPlausibleId(std::string_view id) noexcept;
    // The preference key of a unit's display count.
    static std::string ShowCountKey(std::string_view unitId);

    // The rules of a JSON array, in ascending sort (equal sorts keep their order). A rule whose id is not
    // plausible is dropped with a log line. Nothing when the value is not an array of rule objects (a
    // member of the wrong type included); missing members keep their defaults, unknown ones are skipped.
    static std::optional<std::vector<AdPlayRule>> ListFromJson(const nlohmann::json& value);
    // As ListFromJson, from JSON text; nothing also when the text is not JSON.
    static std::optional<std::vector<AdPlayRule>> ListFromText(std::string_view text);
    // Compact JSON text of the rules, members in the order id, sort, times.
    static std::string ListToText(const std::vector<AdPlayRule>& rules);
};

} // namespace Harbinet
