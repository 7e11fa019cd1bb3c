/*
 * Draws the cards and the called numbers of one random round. Init fixes the hit count first, then
 * fills gridNumbers, and only then callNumbers, because GetCallNumber reads the finished cards.
 * Each further card is derived from the one before it, so neighbouring cards share numbers and one
 * call can hit several of them.
 */
#include "game/bingo/RandomCall.h"

#include "game/bingo/BingoTools.h"
#include "game/bingo/CardAndCallTools.h"
#include "game/bingo/ColumnName.h"
#include "game/bingo/RewardTools.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/math/Random.h"
#include "vantel/utils/ArrayUtils.h"
#include "vantel/utils/RandomUtils.h"

#include <algorithm>
#include <unordered_set>

namespace BingoGame {

namespace {

using QX::Vantel::Utils::ArrayUtils;
using QX::Vantel::Utils::RandomUtils;

// Returns copies of the configured columns, so drawing from the pools leaves the configuration as
// it was.
std::vector<std::vector<int32_t>> ColumnPools()
{
    std::vector<std::vector<int32_t>> pools;
    for (int32_t c = 0; c < RandomCall::kColumnCount; ++c) {
        const std::vector<int32_t>* column = BingoTools::GetColumnNumber(static_cast<ColumnName>(c));
        if (column == nullptr) {
            throw base::InvalidOperationException("BingoConfig.BingoNumberLists has no numbers for column " +
                                                  std::to_string(c) + ".");
        }
        pools.push_back(*column);
    }
    return pools;
}

} // namespace

void RandomCall::Init(CardNumber cardType)
{
    const int32_t a = engine::Random::Range(callNumberRange.x, callNumberRange.y);
    markRewards = RewardTools::GetMarkRewards(cardType);
    const auto planned = [](const MarkReward& kind) { return static_cast<int32_t>(kind.points.size()); };
    // The planned mark rewards take their share of the drawn total, and a MarkReward point counts
    // twice. With 30 drawn, 3 mark points, 2 box points and 1 gold card point, 30 - 6 - 2 - 1
    // leaves 21 hits.
    const int32_t hits =
        a - 2 * planned(markRewards.MarkReward) - planned(markRewards.BoxReward) - planned(markRewards.GoldCardReward);
    gridNumbers = GetCardNumber(cardType);
    callNumbers = GetCallNumber(hits);
}

std::vector<std::vector<int32_t>> RandomCall::GetCardNumber(CardNumber cardType) const
{
    std::vector<std::vector<int32_t>> pools = ColumnPools();
    const auto count = static_cast<int32_t>(cardType);
    std::vector<std::vector<int32_t>> cards;
    if (count <= 0) {
        return cards;
    }
    std::vector<std::vector<int32_t>> columns;
    for (std::vector<int32_t>& pool : pools) {
        columns.push_back(RandomUtils::GetRandoms(pool, kRowCount));
    }
    cards.push_back(ArrayUtils::ToList(columns));
    // Rounds a count down to 1, 2 or 4 cards: 3 gives one further card, 5 gives three.
    const int32_t further = count >= 4 ? 3 : (count >= 2 ? 1 : 0);
    for (int32_t k = 0; k < further; ++k) {
        // Overwriting columns makes the next card build on this one and not on the first.
        columns = GetRepetitionGridNumber(pools, columns);
        cards.push_back(ArrayUtils::ToList(columns));
    }
    return cards;
}

std::vector<std::vector<int32_t>>
RandomCall::GetRepetitionGridNumber(std::vector<std::vector<int32_t>>& pools,
                                    const std::vector<std::vector<int32_t>>& previous) const
{
    const std::vector<int32_t> kept = GetReduceNumbers();
    // The loop below reads kept once per column, so a shorter list would be read past its end;
    // surplus ranges are ignored.
    if (kept.size() < static_cast<std::size_t>(kColumnCount)) {
        throw base::InvalidOperationException("RandomCall.ReduceNumberRange needs one range per column for a "
                                              "round of several cards.");
    }
    std::vector<std::vector<int32_t>> next;
    for (std::size_t c = 0; c < static_cast<std::size_t>(kColumnCount); ++c) {
        std::vector<int32_t> source = previous[c];
        std::vector<int32_t> column = RandomUtils::GetRandoms(source, kept[c]);
        // The gap is measured on the numbers really drawn: with 2 kept, kRowCount - 2 come from
        // the pool.
        const std::vector<int32_t> fresh =
            RandomUtils::GetRandoms(pools[c], kRowCount - static_cast<int32_t>(column.size()));
        column.insert(column.end(), fresh.begin(), fresh.end());
        // Without this the kept numbers would all stand ahead of the fresh ones.
        next.push_back(ArrayUtils::UnOrder(column));
    }
    return next;
}

std::vector<int32_t> RandomCall::GetReduceNumbers() const
{
    std::vector<int32_t> kept;
    kept.reserve(ReduceNumberRange.size());
    for (const IntPair& range : ReduceNumberRange) {
        kept.push_back(engine::Random::Range(range.x, range.y));
    }
    return kept;
}

std::vector<int32_t> RandomCall::GetCallNumber(int32_t hits) const
{
    // A number shared by several cards is listed once, so it cannot be drawn as two hits.
    std::vector<int32_t> onCards;
    std::unordered_set<int32_t> seen;
    for (const std::vector<int32_t>& card : gridNumbers) {
        for (int32_t number : card) {
            if (seen.insert(number).second) {
                onCards.push_back(number);
            }
        }
    }
    std::vector<int32_t> free = CardAndCallTools::AllCallNumber();
    ArrayUtils::Removes(free, onCards);
    std::vector<int32_t> calls = RandomUtils::GetRandoms(onCards, hits);
    int32_t need = kCallCount - hits;
    // When too few numbers lie off the cards, all of them are called and the rest comes from
    // whatever is still uncalled. With 40 needed and 35 free, the last 5 are card numbers, so the
    // round has more hits than planned.
    if (static_cast<int32_t>(free.size()) < need) {
        calls.insert(calls.end(), free.begin(), free.end());
        need -= static_cast<int32_t>(free.size());
        free = CardAndCallTools::AllCallNumber();
        ArrayUtils::Removes(free, calls);
    }
    const std::vector<int32_t> rest = RandomUtils::GetRandoms(free, need);
    calls.insert(calls.end(), rest.begin(), rest.end());
    // The hits were put in first and would otherwise all be called at the start.
    return ArrayUtils::UnOrder(calls);
}

} // namespace BingoGame
