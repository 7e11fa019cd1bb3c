#pragma once
// The reward rules: the mark plan of a round and the kind of each of its mark rewards, the mark bar's size,
// the reward cells of a round, the analytics word of each mark kind, the stops of the multiplier pointer, the
// bingo rewards and the treasure boxes of every source.
//
// Bingo rewards and boxes are scripted first, one list entry per reward under a fixed cursor in the preference
// store, then drawn from the weighted section of the player's green balance. A bingo reward advances its
// cursors when it is drawn. A box is read as often as its screen needs and advances its source's cursors only
// when GiveTreasureBox reports it paid; a drawn box is stored under its source ("<fixed cursor key>_Shown")
// until then, so every read, also after a restart, shows the box that will be paid. Gift-card kinds go to camp
// users only; everyone else gets the same amount of Green, decided at each read.
// Every table is read from the process instance of RewardConfig (or SlotsConfig, CardAndCallConfig) at each
// call, so a replaced asset takes effect at once. Lookups without a default throw InvalidOperationException
// naming the asset and the field.

#include "game/bingo/BoxRewardType.h"
#include "game/bingo/CardNumber.h"
#include "game/bingo/ItemType.h"
#include "game/bingo/MarkData.h"
#include "game/bingo/MarkRewards.h"
#include "game/bingo/MarkType.h"
#include "game/bingo/ObjectHandle.h"
#include "game/bingo/RewardConfig.h"
#include "game/bingo/SuspendData.h"
#include "game/bingo/TreasureBox.h"
#include "game/bingo/TurntableRewardData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace script {
class ScriptDomain;
}

namespace BingoGame {

// The lists of a box source whose asset lives in a higher layer (the bonus boxes' CountBox and FlyBox).
struct TreasureSource
{
    const std::vector<TreasureBoxData>* boxes = nullptr;
    const std::vector<LaunchSection>* sections = nullptr;
};

class RewardTools
{
public:
    RewardTools() = delete;

    static constexpr const char* kBingoFixedIndex = "BingoReward_FixedsIndex";
    static constexpr const char* kBingoRandomIndex = "BingoReward_RandomIndex";
    static constexpr const char* kBoxFixedIndex = "BoxBingoReward_FixedsIndex";
    static constexpr const char* kBoxRandomIndex = "BoxBingoReward_RandomIndex";
    static constexpr const char* kCountBoxFixedIndex = "CountBoxBingoReward_FixedsIndex";
    static constexpr const char* kCountBoxRandomIndex = "CountBoxBingoReward_RandomIndex";
    static constexpr const char* kFlyBoxFixedIndex = "FlyBoxBingoReward_FixedsIndex";
    static constexpr const char* kFlyBoxRandomIndex = "FlyBoxBingoReward_RandomIndex";
    static constexpr const char* kShownSuffix = "_Shown";
    static constexpr const char* kWalkError = "当前配置错误,所有的概率相加不等于100";

    // Installs the lists of the CountBox or FlyBox source; a source without lists throws when asked.
    static void SetTreasureSource(BoxRewardType type, std::function<TreasureSource()> source);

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

    // The next bingo reward: the next scripted one, else one drawn from the section of greenAmount.
    static ObjectHandle<TurntableRewardData> GetBingoReward(int32_t greenAmount);
    // The next scripted bingo reward, advancing its cursor; null once the list is used up (or absent).
    static ObjectHandle<TurntableRewardData> GetBingoReward_Fixeds();
    // A weighted bingo reward of the first section holding greenAmount (else the last), counted under
    // "BingoReward_RandomIndex". A walk the weights do not stop (negative weights) takes the last row and logs
    // the configuration error.
    static ObjectHandle<TurntableRewardData> GetBingoReward_Random(int32_t greenAmount);
    // The item of a reward kind name, the name of an item, the multiplier of a multiplier name: the first row;
    // a name or item without a row throws InvalidOperationException.
    static ItemType GetItemTypeToRewardType(const std::string& rewardType);
    static std::string GetRewardTypeToItemType(ItemType itemType);
    static float GetRewardPowerToType(const std::string& powerType);
    // The art of the item's reward kind, or null.
    static const BingoRewardType_Sprite* GetRewardSprite(ItemType itemType);
    static std::vector<std::string> GetRewaedTypes();
    static std::vector<std::string> GetRewardPowerTypes();
    // "F" and the scripted cursor while scripted rewards remain, otherwise "F" and the random counter.
    static std::string GetSlotDotIndex();
    static std::string GetBoxDotIndex();

    // The box the source pays next; the same box until GiveTreasureBox(type).
    static ObjectHandle<TreasureBox> GetTreasureBox(BoxRewardType type);
    // The box of a source given by its keys and lists: boxes[cursor] while the cursor is below their count,
    // otherwise the stored drawn box, otherwise a new draw from sections (then stored).
    static ObjectHandle<TreasureBox> GetTreasureBox(const std::string& fixedKey, const std::string& randomKey,
                                                    const std::vector<TreasureBoxData>& boxes,
                                                    const std::vector<LaunchSection>& sections);
    // The same for scripted boxes whose amount is drawn, which is stored like a drawn box.
    static ObjectHandle<TreasureBox> GetTreasureBox(const std::string& fixedKey, const std::string& randomKey,
                                                    const std::vector<RandomBox>& boxes,
                                                    const std::vector<LaunchSection>& sections);
    // A new box with an amount drawn in the box's range, truncated toward zero.
    static ObjectHandle<TreasureBox> GetTreasureBox(const RandomBox& box);
    // A box drawn from the first section holding the green balance (else the last); {Gold, 1000, not doubled}
    // when no weight stops the walk. An empty list throws InvalidOperationException.
    static ObjectHandle<TreasureBox> GetRandomTreasureBox(const std::vector<LaunchSection>& sections);
    // Advances the source's cursors after its box was paid and forgets the stored box.
    static void GiveTreasureBox(BoxRewardType type);
    // The first settlement row holding the bingo count, or null.
    static const SettleRewardData* GetSettleRewardData(int32_t bingoNumber);

    // Binds the rules the game-script layer calls.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
