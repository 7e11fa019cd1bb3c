#include "game/screens/MorvoFixedDatas.h"

#include "game/screens/DotManager.h"

#include <memory>

namespace BingoGame {

namespace {

class FlurryFixedDatas final : public Harbinet::FixedParamsProvider
{
public:
    std::optional<std::vector<std::string>> GetDatas() override { return std::nullopt; }
};

} // namespace

std::optional<std::vector<std::string>> MorvoFixedDatas::GetDatas()
{
    return DotManager::GetCommonParam();
}

void MorvoFixedDatas::RegisterProviders()
{
    Harbinet::FixedParamsProvider::Register(kTypeName, [] { return std::make_unique<MorvoFixedDatas>(); });
    Harbinet::FixedParamsProvider::Register("BingoGame.FlurryFixedDatas",
                                            [] { return std::make_unique<FlurryFixedDatas>(); });
}

} // namespace BingoGame
