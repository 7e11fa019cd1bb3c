#pragma once
// The MV network's common values: the 26 values of DotManager.GetCommonParam, registered under its type name.

#include "services/FixedParamsProvider.h"

namespace BingoGame {

class MorvoFixedDatas : public Harbinet::FixedParamsProvider
{
public:
    static constexpr const char* kTypeName = "BingoGame.MorvoFixedDatas";

    std::optional<std::vector<std::string>> GetDatas() override;

    // Registers the provider's maker, and the game's name for Flurry's provider, which gives nothing.
    static void RegisterProviders();
};

} // namespace BingoGame
