#include "services/AdPlacement.h"

#include <map>
#include <memory>

namespace Harbinet {

// The name table: filled with the built-in placements on first use, kept for the process (placements are
// handed out as plain pointers, so none is ever freed).
struct AdPlacementTable
{
    AdPlacementTable()
    {
        Add(AdPlacement::kDefaultName);
        for (const char* name : AdPlacement::kBuiltInNames) {
            Add(name);
        }
    }

    AdPlacement* Add(std::string_view name)
    {
        auto placement = std::unique_ptr<AdPlacement>(new AdPlacement(std::string(name)));
        AdPlacement* kept = placement.get();
        placements.emplace(kept->mName, std::move(placement));
        return kept;
    }

    std::map<std::string, std::unique_ptr<AdPlacement>, std::less<>> placements;
};

namespace {

AdPlacementTable& Table()
{
    static AdPlacementTable* const table = new AdPlacementTable();
    return *table;
}

} // namespace

AdPlacement* AdPlacement::Default()
{
    static AdPlacement* const placement = PlacementWithName(kDefaultName);
    return placement;
}

AdPlacement* AdPlacement::PlacementWithName(std::string_view name)
{
    if (name.empty()) {
        return Default();
    }
    AdPlacementTable& table = Table();
    if (const auto found = table.placements.find(name); found != table.placements.end()) {
        return found->second.get();
    }
    return table.Add(name);
}

} // namespace Harbinet
