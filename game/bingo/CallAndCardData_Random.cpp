/*
 * Provides randomly drawn rounds in two modes, told apart by m_hasPlan. With a table, the
 * constructor takes over the lists the table has drawn, and mark kinds are drawn from its rewards
 * on request. Without one, cards and calls are drawn separately on first request, and an empty
 * list means not drawn yet.
 */
#include "game/bingo/CallAndCardData_Random.h"

#include "game/bingo/BingoTools.h"
#include "game/bingo/CardAndCallTools.h"
#include "game/bingo/ColumnName.h"
#include "game/bingo/RewardTools.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/utils/RandomUtils.h"

namespace BingoGame {

CallAndCardData_Random::CallAndCardData_Random(CardNumber cardNumber, RandomCall& table)
    : CallAndCard_Base(BingoGame::CallAndCardType::Random)
{
    SetCardNumberType(cardNumber);
    // Init must run before the lists are read. They are copied, so initialising the table again
    // leaves the cards and calls of this round alone.
    table.Init(cardNumber);
    gridNumbers = table.gridNumbers;
    callNumbers = table.callNumbers;
    markRewards = table.markRewards;
    m_hasPlan = true;
}

CallAndCardData_Random::CallAndCardData_Random(CardNumber cardNumber)
    : CallAndCard_Base(BingoGame::CallAndCardType::Random)
{
    SetCardNumberType(cardNumber);
}

const std::vector<int32_t>* CallAndCardData_Random::GetCallNumbers()
{
    if (!m_hasPlan && callNumbers.empty()) {
        std::vector<int32_t> pool = CardAndCallTools::AllCallNumber();
        callNumbers = QX::Vantel::Utils::RandomUtils::GetRandoms(pool, RandomCall::kCallCount);
    }
    return &callNumbers;
}

const std::vector<std::vector<int32_t>>* CallAndCardData_Random::GetCardNumbers()
{
    if (!m_hasPlan && gridNumbers.empty()) {
        const auto count = static_cast<int32_t>(CardNumberType());
        // Any other card count yields an empty list instead of an exception.
        if (count == 1 || count == 2 || count == 4) {
            for (int32_t k = 0; k < count; ++k) {
                gridNumbers.push_back(GetGridNumberToRandom(RandomCall::kRowCount));
            }
        }
    }
    return &gridNumbers;
}

MarkType CallAndCardData_Random::GetMarkType(int32_t index)
{
    if (!m_hasPlan) {
        return MarkType::Null;
    }
    // Looked up before drawing because a second draw could give another kind. A map accepts
    // indices in any order, gaps included.
    const auto known = m_markTypes.find(index);
    if (known != m_markTypes.end()) {
        return known->second;
    }
    const MarkType kind = RewardTools::GetMarkReward(markRewards, index);
    m_markTypes.emplace(index, kind);
    return kind;
}

std::vector<int32_t> CallAndCardData_Random::GetGridNumberToRandom(int32_t amount)
{
    std::vector<int32_t> card;
    // Columns are appended whole, so with amount 5 cell 12 is the third number of column 2, the
    // order in which GetColumnNameToId reads cells.
    for (int32_t c = 0; c < RandomCall::kColumnCount; ++c) {
        const std::vector<int32_t> column = BingoTools::GetColumnNumberToRandom(static_cast<ColumnName>(c), amount);
        card.insert(card.end(), column.begin(), column.end());
    }
    return card;
}

void CallAndCardData_Random::Install()
{
    CallAndCardKinds kinds = CardAndCallTools::Kinds();
    // The table comes by reference and is redrawn by each round made from it.
    kinds.Random = [](CardNumber cardNumber, RandomCall& table) {
        return CreateCallAndCard<CallAndCardData_Random>(cardNumber, table);
    };
    CardAndCallTools::SetKinds(std::move(kinds));
}

void CallAndCardData_Random::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CallAndCardData_Random>("BingoGame.CallAndCardData_Random", engine::TypeGroup::Game)
        .Base<CallAndCard_Base>();
}

} // namespace BingoGame
