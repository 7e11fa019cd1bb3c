#pragma once
// The reward rules: the mark plan of a round and the kind of each of its mark rewards, the mark bar's size,
// the reward cells of a round, the analytics word of each mark kind and the stops of the multiplier pointer.
// Every table is read from the process instance of RewardConfig (or SlotsConfig, CardAndCallConfig) at each
// call, so a replaced asset takes effect at once. Lookups without a default throw InvalidOperationException
// naming the asset and the field.

#include "game/bingo/CardNumber.h"
#include "game/bingo/MarkData.h"
#include "game/bingo/MarkRewards.h"
#include "game/bingo/MarkType.h"
#include "game/bingo/RewardConfig.h"
#include "game/bingo/SuspendData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace script {
class ScriptDomain;
}

namespace BingoGame {

class RewardTools
{
public:
    RewardTools() = delete;

    // The process instance; throws InvalidOperationException while it cannot be loaded.
    static BingoGame::RewardConfig& RewardConfig();

    // needNumber of the first bar row of the card count.
    static int32_t GetMarkNeedNumber(CardNumber cardNumber);
    // The first mark row of the kind.
    static const MarkData& GetMarkData(MarkType markType);
    // One plan drawn uniformly from the plans of the first row of the card count; the plan is a copy.
    static MarkRewards GetMarkRewards(CardNumber cardNumber);
    // The kind of the round's index-th mark reward (from 0): Mark, Box or GoldCard where the plan places one
    // (in that order of precedence), otherwise Gold or Green drawn by the plan's weights. Never Null.
    static MarkType GetMarkReward(const MarkRewards& rewards, int32_t index);
    // "shell", "green", "mark", "box", "gcard" for 1 to 5; "null" otherwise.
    static std::string GetMerkDotType(MarkType type);
    // [gold cells, green cells] of a round.
    static std::vector<int32_t> GetRewardLattice();
    // [gold cells, green cells] of the tutorial round.
    static std::vector<int32_t> GetRewardLattice_Guide();
    // The first stop whose multiplier equals times exactly, otherwise the first stop.
    static const SuspendData& GetTargetData(float times);
    static float GetTargetPos(float times);

    // Binds the rules the game-script layer calls.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
