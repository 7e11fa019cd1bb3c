#pragma once

#include "game/bingo/CallAndCard_Base.h"
#include "game/bingo/CallIdConfig.h"

#include <cstdint>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace BingoGame {

// A round of which only the called cells of each card and the hits of each stage are planned; the numbers
// are drawn to fit, once, on the first request, and kept. Every flagged cell then holds a number that is
// called and every other cell one that never is, so the layout fixes which cells are marked by the end.
class CallAndCardData_PosFixed : public CallAndCard_Base
{
public:
    static constexpr int32_t kCallCount = 32;

    // One call map of 25 flags per card (card model order) and the stages; the card count is the number of
    // maps.
    CallAndCardData_PosFixed(std::vector<std::vector<bool>> gridCallMaps, std::vector<CallIdConfig> stages);

    // Every hit number, each stage with exactly its planned hits, the rest shuffled after the stages. A layout
    // whose columns cannot take the further calls, or stages that plan more hits or further calls than the
    // layout has, throw InvalidOperationException.
    const std::vector<int32_t>* GetCallNumbers() override;
    // Draws the calls first when they are not drawn yet.
    const std::vector<std::vector<int32_t>>* GetCardNumbers() override;

    // Installs this kind as the selector's positions-fixed maker, leaving the other makers as they are.
    static void Install();

    static void RegisterType(engine::TypeRegistry& registry);

    std::vector<std::vector<bool>> gridCallMaps;
    std::vector<CallIdConfig> CallIdConfigs;
    // The hit numbers, column by column in draw order; filled when the calls are drawn.
    std::vector<int32_t> callIds;

private:
    void DrawCalls();
    void DrawCards();

    bool m_callsDrawn = false;
    bool m_cardsDrawn = false;
};

} // namespace BingoGame
