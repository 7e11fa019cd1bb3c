/*
 * Draws the numbers of a round whose layout only says which cells get called and how many hits
 * each stage brings. The calls come first: DrawCalls picks hit numbers that the cards share, adds
 * further calls and orders both by stage. DrawCards then fills flagged cells from the hits and the
 * other cells from numbers that are not called. Both steps run on demand, once, guarded by two
 * flags, and pass their results on through callIds and callNumbers.
 */
#include "game/bingo/CallAndCardData_PosFixed.h"

#include "game/bingo/BingoTools.h"
#include "game/bingo/CardAndCallTools.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/utils/ArrayUtils.h"
#include "vantel/utils/RandomUtils.h"

#include <algorithm>
#include <array>

namespace BingoGame {

namespace {

using QX::Vantel::Utils::ArrayUtils;
using QX::Vantel::Utils::RandomUtils;

constexpr int32_t kColumns = 5;
// Numbers per column. The limit on further calls counts with it, so it has to agree with the
// configured column lists and with the division by 15 in GetColumnNameToNumber.
constexpr int32_t kColumnSize = 15;

int32_t ColumnOf(int32_t number)
{
    return static_cast<int32_t>(BingoTools::GetColumnNameToNumber(number));
}

// A cell past the end of a short map counts as unflagged. Callers pass cells from 0 up, so the
// cast needs no sign test.
bool Flagged(const std::vector<bool>& map, int32_t cell)
{
    return static_cast<std::size_t>(cell) < map.size() && map[static_cast<std::size_t>(cell)];
}

// The stages rely on the drawn numbers leaving the list passed in, so that the next stage and the
// final remainder see only what is left.
std::vector<int32_t> Draw(std::vector<int32_t>& from, int32_t count, const char* what)
{
    if (count > static_cast<int32_t>(from.size())) {
        throw base::InvalidOperationException(std::string("The stages of a positions-fixed round plan more ") + what +
                                              " than its layout has.");
    }
    return RandomUtils::GetRandoms(from, count);
}

// GetRandom only picks, so the number is erased here; that keeps a card from holding it twice. The
// list must not be empty.
int32_t Take(std::vector<int32_t>& from)
{
    const int32_t picked = RandomUtils::GetRandom(from);
    from.erase(std::find(from.begin(), from.end(), picked));
    return picked;
}

} // namespace

CallAndCardData_PosFixed::CallAndCardData_PosFixed(std::vector<std::vector<bool>> maps,
                                                   std::vector<CallIdConfig> stages)
    : CallAndCard_Base(BingoGame::CallAndCardType::PosFixed), gridCallMaps(std::move(maps)),
      CallIdConfigs(std::move(stages))
{
    // The count is read from the member because the parameter has already been moved from.
    SetCardNumberType(static_cast<CardNumber>(gridCallMaps.size()));
}

const std::vector<int32_t>* CallAndCardData_PosFixed::GetCallNumbers()
{
    if (!m_callsDrawn) {
        DrawCalls();
        // Set only after the draw succeeds, so a request that threw is tried afresh next time.
        m_callsDrawn = true;
    }
    return &callNumbers;
}

const std::vector<std::vector<int32_t>>* CallAndCardData_PosFixed::GetCardNumbers()
{
    if (!m_cardsDrawn) {
        // The cards are built from callNumbers and callIds, so these must be filled before
        // DrawCards runs.
        GetCallNumbers();
        DrawCards();
        m_cardsDrawn = true;
    }
    return &gridNumbers;
}

void CallAndCardData_PosFixed::DrawCalls()
{
    std::vector<int32_t> pool = CardAndCallTools::AllCallNumber();
    std::array<int32_t, kColumns> hitMax{};
    std::array<int32_t, kColumns> missMax{};
    for (const std::vector<bool>& map : gridCallMaps) {
        for (int32_t c = 0; c < kColumns; ++c) {
            int32_t hits = 0;
            for (int32_t r = 0; r < 5; ++r) {
                hits += Flagged(map, c * 5 + r) ? 1 : 0;
            }
            // The neediest card decides for each column. If one card flags 2 cells of B and
            // another 4, hitMax is 4 and missMax is 3: four B hits are drawn, and at most 15 - 3 =
            // 12 B numbers may be called in total.
            hitMax[c] = std::max(hitMax[c], hits);
            missMax[c] = std::max(missMax[c], 5 - hits);
        }
    }

    std::vector<int32_t> hits;
    for (int32_t c = 0; c < kColumns; ++c) {
        const std::vector<int32_t> column = BingoTools::GetColumnNumberToRandom(static_cast<ColumnName>(c), hitMax[c]);
        hits.insert(hits.end(), column.begin(), column.end());
    }
    // Without this a further call could repeat a hit number.
    ArrayUtils::Removes(pool, hits);
    // Copied now because the stages below use up hits, while DrawCards still has to tell hits from
    // further calls.
    callIds = hits;

    // A column may be called only so often that as many of its numbers stay uncalled as some card has
    // unflagged cells in it. Drawing among the numbers of columns with room is the same uniform choice as
    // drawing from the whole pool until one fits, and it ends when no column has room.
    std::array<int32_t, kColumns> used = hitMax;
    std::vector<int32_t> extras;
    for (int32_t e = kCallCount - static_cast<int32_t>(hits.size()); e > 0; --e) {
        std::vector<int32_t> open;
        for (int32_t n : pool) {
            const int32_t c = ColumnOf(n);
            if (used[c] + 1 <= kColumnSize - missMax[c]) {
                open.push_back(n);
            }
        }
        if (open.empty()) {
            throw base::InvalidOperationException(
                "The layout of a positions-fixed round leaves fewer than 32 numbers that may be called.");
        }
        const int32_t extra = RandomUtils::GetRandom(open);
        pool.erase(std::find(pool.begin(), pool.end(), extra));
        ++used[ColumnOf(extra)];
        extras.push_back(extra);
    }

    std::vector<int32_t> calls;
    for (const CallIdConfig& stage : CallIdConfigs) {
        std::vector<int32_t> part = Draw(hits, stage.callNumber, "hits");
        // A stage with allotNumber 8 and callNumber 5 gets 5 hits and 3 further calls. They are
        // shuffled among themselves only, so the hits stay within their stage.
        const std::vector<int32_t> further = Draw(extras, stage.allotNumber - stage.callNumber, "further calls");
        part.insert(part.end(), further.begin(), further.end());
        const std::vector<int32_t> shuffled = ArrayUtils::UnOrder(part);
        calls.insert(calls.end(), shuffled.begin(), shuffled.end());
    }
    // Hits that no stage planned are still called at the end, otherwise some flagged cells would
    // never be marked.
    extras.insert(extras.end(), hits.begin(), hits.end());
    const std::vector<int32_t> rest = ArrayUtils::UnOrder(extras);
    calls.insert(calls.end(), rest.begin(), rest.end());
    callNumbers = std::move(calls);
}

void CallAndCardData_PosFixed::DrawCards()
{
    std::vector<std::vector<int32_t>> cards;
    for (const std::vector<bool>& map : gridCallMaps) {
        std::vector<int32_t> card(25, 0);
        for (int32_t c = 0; c < kColumns; ++c) {
            std::vector<int32_t> hitsHere;
            for (int32_t n : callNumbers) {
                // A further call must not land on a card: it would mark a cell in a stage that did
                // not plan the hit.
                if (ColumnOf(n) == c && std::find(callIds.begin(), callIds.end(), n) != callIds.end()) {
                    hitsHere.push_back(n);
                }
            }
            // Both lists are rebuilt for each card, so cards may share numbers. The limits set in
            // DrawCalls leave enough hits for the flagged cells and enough uncalled numbers for
            // the rest.
            std::vector<int32_t> free = *BingoTools::GetColumnNumber(static_cast<ColumnName>(c));
            ArrayUtils::Removes(free, callNumbers);
            for (int32_t r = 0; r < 5; ++r) {
                // Cells run down the columns: cell 7 is column 1, row 2.
                const int32_t cell = c * 5 + r;
                card[static_cast<std::size_t>(cell)] = Take(Flagged(map, cell) ? hitsHere : free);
            }
        }
        cards.push_back(std::move(card));
    }
    gridNumbers = std::move(cards);
}

void CallAndCardData_PosFixed::Install()
{
    // SetKinds takes the whole set of makers, so the current one is fetched and a single entry
    // replaced.
    CallAndCardKinds kinds = CardAndCallTools::Kinds();
    kinds.PosFixed = [](std::vector<std::vector<bool>> maps, std::vector<CallIdConfig> stages) {
        return CreateCallAndCard<CallAndCardData_PosFixed>(std::move(maps), std::move(stages));
    };
    CardAndCallTools::SetKinds(std::move(kinds));
}

void CallAndCardData_PosFixed::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CallAndCardData_PosFixed>("BingoGame.CallAndCardData_PosFixed", engine::TypeGroup::Game)
        .Base<CallAndCard_Base>();
}

} // namespace BingoGame
