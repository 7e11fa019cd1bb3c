#pragma once

#include "game/bingo/CallAndCard_Base.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace BingoGame {

// The tutorial round of CardAndCallConfig.GuideCallAndGrid: one card, its calls and its gold and green
// reward cells. It keeps nothing of its own: every read takes the configuration as it is then. It reports
// Random and one card, whatever count was asked for.
class CallAndCardDta_Guide : public CallAndCard_Base
{
public:
    CallAndCardDta_Guide();

    // The configuration's calls.
    const std::vector<int32_t>* GetCallNumbers() override;
    // A list holding the configuration's one card.
    const std::vector<std::vector<int32_t>>* GetCardNumbers() override;
    // GoldId for Gold, GreenId for Green, nothing for other kinds; the card index is ignored.
    std::optional<std::vector<int32_t>> GetAllMarkIds(int32_t cardIndex, MarkType markType) override;

    // Installs this kind as the selector's tutorial maker, leaving the other makers as they are.
    static void Install();

    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace BingoGame
