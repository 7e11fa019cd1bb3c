#pragma once
// A named place in the game that asks for an advert. Placements are interned by name in one process-wide
// table and never freed, so a pointer to one stays valid for the process; a null pointer is "no placement".
// Two placements are equal when their names are. Main thread.

#include "services/AdLocation.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Harbinet {

class AdPlacement final : public AdLocation
{
public:
    // The reason of a placement's next load until the auto-loader sets one.
    static constexpr int32_t kDefaultLoadReason = 101;
    static constexpr const char* kDefaultName = "Default";
    // The built-in placements besides Default, in the table from the start.
    static constexpr std::array<const char*, 17> kBuiltInNames = {
        "Spare",       "Startup",        "Home_Screen",   "Main_Menu", "Game_Screen", "Achievements",
        "Level_Start", "Level_Complete", "Turn_Complete", "Quests",    "Pause",       "IAP_Store",
        "Item_Store",  "Game_Over",      "Leaderboard",   "Settings",  "Quit"};

    // The default placement, "Default".
    static AdPlacement* Default();
    // Default for an empty name; the placement of a name seen before; else a new placement, kept.
    static AdPlacement* PlacementWithName(std::string_view name);

    const std::string& Name() const noexcept { return mName; }
    std::string ToString() const override { return mName; }

    friend bool operator==(const AdPlacement& a, const AdPlacement& b) noexcept { return a.mName == b.mName; }

    AdPlacement(const AdPlacement&) = delete;
    AdPlacement& operator=(const AdPlacement&) = delete;

    std::string mName;
    // The reason of this placement's next load (reported with rewarded load starts).
    int32_t loadRe = kDefaultLoadReason;

private:
    explicit AdPlacement(std::string name) : mName(std::move(name)) {}
    friend struct AdPlacementTable;
};

} // namespace Harbinet
