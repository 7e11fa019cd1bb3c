/*
 * Serves the tutorial round from the shared configuration: the getters for calls and cards copy
 * the current values into the base's lists and return their address, while reward cells are
 * returned by value.
 */
#include "game/bingo/CallAndCardDta_Guide.h"

#include "game/bingo/CardAndCallTools.h"
#include "platform/engine/TypeRegistry.h"

namespace BingoGame {

CallAndCardDta_Guide::CallAndCardDta_Guide() : CallAndCard_Base(BingoGame::CallAndCardType::Random)
{
    SetCardNumberType(CardNumber::one);
}

const std::vector<int32_t>* CallAndCardDta_Guide::GetCallNumbers()
{
    callNumbers = CardAndCallTools::CardAndCallConfig().GuideCallAndGrid.callNumbers;
    return &callNumbers;
}

const std::vector<std::vector<int32_t>>* CallAndCardDta_Guide::GetCardNumbers()
{
    // The braces wrap the flat card into a list of one. The next call refills the same member, so
    // a pointer kept from before shows the new contents.
    gridNumbers = {CardAndCallTools::CardAndCallConfig().GuideCallAndGrid.cardsNumbers};
    return &gridNumbers;
}

std::optional<std::vector<int32_t>> CallAndCardDta_Guide::GetAllMarkIds(int32_t, MarkType markType)
{
    const GuideCallGridId::MarkReward& cells = CardAndCallTools::CardAndCallConfig().GuideCallAndGrid.markDatas;
    // An empty configured list still comes back as a list, not as nothing.
    switch (markType) {
    case MarkType::Gold:
        return cells.GoldId;
    case MarkType::Green:
        return cells.GreenId;
    default:
        return std::nullopt;
    }
}

void CallAndCardDta_Guide::Install()
{
    // Starts from a copy of the installed makers, since SetKinds takes the whole set.
    CallAndCardKinds kinds = CardAndCallTools::Kinds();
    kinds.Guide = [] { return CreateCallAndCard<CallAndCardDta_Guide>(); };
    CardAndCallTools::SetKinds(std::move(kinds));
}

void CallAndCardDta_Guide::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CallAndCardDta_Guide>("BingoGame.CallAndCardDta_Guide", engine::TypeGroup::Game)
        .Base<CallAndCard_Base>();
}

} // namespace BingoGame
