/*
 * Supplies the common analytics values and registers the makers of both networks' providers.
 */
#include "game/screens/MorvoFixedDatas.h"

#include "game/screens/DotManager.h"
#include "services/FlurryFixedDatas.h"

#include <memory>

namespace BingoGame {

std::optional<std::vector<std::string>> MorvoFixedDatas::GetDatas()
{
    // Collected afresh on each call, so the values follow the current prefs; the optional returned
    // is never empty.
    return DotManager::GetCommonParam();
}

void MorvoFixedDatas::RegisterProviders()
{
    Harbinet::FixedParamsProvider::Register(kTypeName, [] { return std::make_unique<MorvoFixedDatas>(); });
    Harbinet::FixedParamsProvider::Register("BingoGame.FlurryFixedDatas",
                                            [] { return std::make_unique<Harbinet::FlurryFixedDatas>(); });
}

} // namespace BingoGame
