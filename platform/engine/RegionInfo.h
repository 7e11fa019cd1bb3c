#pragma once
// The device's region as the engine names it: the region part of the environment's locale (the same
// variables SystemLanguageInfo reads), named by its English short name. A locale without a region, or with
// one the table does not know, names the invariant region.

#include <string>
#include <string_view>

namespace engine {

class RegionInfo
{
public:
    RegionInfo() = delete;

    static constexpr std::string_view kInvariantName = "Invariant Country";

    // The upper-case region code of a locale name ("pt_BR.UTF-8" gives "BR", "zh-Hant-TW" "TW"); "" when the
    // locale names no region.
    static std::string RegionOfLocale(std::string_view locale);
    // The English name of a two-letter region code ("US" gives "United States"); kInvariantName for any other.
    static std::string_view DisplayName(std::string_view regionCode);
    // The display name of the device's current region, read from the environment at each call.
    static std::string_view CurrentRegionDisplayName();
};

} // namespace engine
