#pragma once

#include "game/bingo/BaseData.h"
#include "game/bingo/CheckpointSequence.h"
#include "game/bingo/DefaultCallGridId_Four_Diff.h"
#include "game/bingo/DefaultCallGridId_One_Diff.h"
#include "game/bingo/DefaultCallGridId_Two_Diff.h"
#include "game/bingo/DifficultyType.h"
#include "game/bingo/GuideCallGridId.h"
#include "game/bingo/RandomCall.h"
#include "game/bingo/RandomCall_GreenAmount.h"
#include "platform/content/TextAsset.h"
#include "platform/engine/Ref.h"

#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace BingoGame {

// The round data configuration (remote content "CardAndCallConfig.config"): the tutorial round, one fixed
// round-data file per play day, the call layouts by card count and difficulty, the difficulty schedule and
// the random tables by green balance.
class CardAndCallConfig : public BaseData<CardAndCallConfig>
{
public:
    using DifficultyType = BingoGame::DifficultyType;
    using RandomCall = BingoGame::RandomCall;

    CardAndCallConfig() = default;

    // Faults: an empty schedule, layout group or random table list; a missing day file; layout cells outside
    // 1-25 or layouts whose stages or cells no 32-call round can satisfy; random tables outside the bounds a
    // round can draw; a tutorial card or calls that break the card model.
    std::string CheckAsset() const;

    static void RegisterType(engine::TypeRegistry& registry);

    GuideCallGridId GuideCallAndGrid;
    std::vector<engine::Ref<content::TextAsset>> FullFixedDataFiles;
    std::vector<DefaultCallGridId_One_Diff> DefaultCallGrids_One;
    std::vector<DefaultCallGridId_Two_Diff> DefaultCallGrids_Two;
    std::vector<DefaultCallGridId_Four_Diff> DefaultCallGrids_Four;
    std::vector<CheckpointSequence> CheckpointSequences;
    std::vector<RandomCall_GreenAmount> randomCallData;
    std::vector<RandomCall_GreenAmount> randomCallData_Two;
    std::vector<RandomCall_GreenAmount> randomCallData_Four;
};

} // namespace BingoGame
