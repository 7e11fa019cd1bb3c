/*
 * Holds a round whose cards, calls and reward cells are all fixed in advance. A new set starts
 * with placeholders, which are replaced by file data, by finished lists, or by numbers drawn to
 * fit a call-order layout. CheckBoard tests the result against the board rules and is not run by
 * the constructors or the draws. Planned reward cells are read through cursors that FindCursor
 * creates on first use and keeps in currentMarkDatas, so one kind goes on with the same cursor.
 */
#include "game/bingo/CallAndCardDta_FullFixed.h"

#include "game/bingo/BingoTools.h"
#include "game/bingo/CallAndCardDatas.h"
#include "game/bingo/CardAndCallTools.h"
#include "game/bingo/RewardTools.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/utils/ArrayUtils.h"
#include "vantel/utils/RandomUtils.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace BingoGame {

namespace {

using QX::Vantel::Utils::ArrayUtils;
using QX::Vantel::Utils::RandomUtils;

// Gives 0 to 31. The leading 0 is no bingo number, so a set that still has these calls fails
// CheckBoard.
std::vector<int32_t> Placeholders()
{
    std::vector<int32_t> calls(CallAndCardDta_FullFixed::kCallCount);
    std::iota(calls.begin(), calls.end(), 0);
    return calls;
}

std::vector<std::vector<int32_t>> EmptyCards(int32_t count)
{
    // A negative count cast to size_t would ask for a huge list, hence the lower bound of 0.
    return std::vector<std::vector<int32_t>>(static_cast<std::size_t>(std::max(count, 0)),
                                             std::vector<int32_t>(CallAndCardDta_FullFixed::kCellCount, -1));
}

// Turns the null answer for an unknown column into an exception. The reference leads into the
// configuration, so code that removes numbers must copy the list first.
const std::vector<int32_t>& ColumnNumbers(int32_t column)
{
    const std::vector<int32_t>* numbers = BingoTools::GetColumnNumber(static_cast<ColumnName>(column));
    if (numbers == nullptr) {
        throw base::InvalidOperationException("BingoConfig lists no numbers of column " + std::to_string(column) + ".");
    }
    return *numbers;
}

// A plain range test: a kind added below Null or above GoldCard would be refused until the bounds
// are changed.
bool IsMarkType(MarkType kind)
{
    return kind >= MarkType::Null && kind <= MarkType::GoldCard;
}

// Returns the first fault as text, or an empty text. Repeats are looked for within one card only;
// two cards may hold the same number.
std::string CheckCard(const std::vector<int32_t>& card, std::size_t index)
{
    const std::string name = "card " + std::to_string(index);
    if (card.size() != static_cast<std::size_t>(CallAndCardDta_FullFixed::kCellCount)) {
        return name + " holds " + std::to_string(card.size()) + " numbers, not 25.";
    }
    std::set<int32_t> seen;
    for (std::size_t p = 0; p < card.size(); ++p) {
        const int32_t n = card[p];
        const auto column = static_cast<int32_t>(p / 5);
        // The test for n < 1 is needed because division rounds towards zero: 0 gives -1 / 15 = 0
        // and would pass as column 0. At cell 7 the column is 1, so 16-30 is accepted and 31 gives
        // 2 and is refused.
        if (n < 1 || n > 75 || (n - 1) / 15 != column) {
            return name + " holds " + std::to_string(n) + " at cell " + std::to_string(p) + ", outside its column " +
                   std::to_string(column * 15 + 1) + "-" + std::to_string(column * 15 + 15) + ".";
        }
        if (!seen.insert(n).second) {
            return name + " holds " + std::to_string(n) + " twice.";
        }
    }
    return {};
}

} // namespace

CallAndCardDta_FullFixed::CallAndCardDta_FullFixed() : CallAndCardDta_FullFixed(CardNumber::one) {}

CallAndCardDta_FullFixed::CallAndCardDta_FullFixed(CardNumber cardNumber)
    : CallAndCard_Base(BingoGame::CallAndCardType::FullFixed)
{
    // The count must be set first, since it decides how many empty cards are made.
    SetCardNumberType(cardNumber);
    CreateCardAndCallNumber();
}

// Takes over the type, card count, cards and calls only. The mark plans and the cursors of the
// other set are not carried along.
CallAndCardDta_FullFixed::CallAndCardDta_FullFixed(const CallAndCardDta_FullFixed& other)
    : CallAndCard_Base(other.CallAndCardType())
{
    SetCardNumberType(other.CardNumberType());
    gridNumbers = other.gridNumbers;
    callNumbers = other.callNumbers;
}

CallAndCardDta_FullFixed::CallAndCardDta_FullFixed(std::vector<std::vector<int32_t>> cards, std::vector<int32_t> calls)
    : CallAndCard_Base(BingoGame::CallAndCardType::FullFixed)
{
    // Read before the cards are moved away, as the moved-from list no longer tells the count.
    SetCardNumberType(static_cast<CardNumber>(cards.size()));
    gridNumbers = std::move(cards);
    callNumbers = std::move(calls);
}

// Indices outside the list, negative ones included, mean no reward and are no error.
MarkType CallAndCardDta_FullFixed::GetMarkType(int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= markTypes.size()) {
        return MarkType::Null;
    }
    return markTypes[static_cast<std::size_t>(index)];
}

// Existing cursors are searched before the plan, because a new one would lose the state of the
// old. Only the first record of a kind is used; later ones with the same type are ignored. Null
// means that the kind has no record. Use the result at once: adding a cursor for another kind may
// move it.
CurrentMarkData* CallAndCardDta_FullFixed::FindCursor(MarkType markType)
{
    if (!currentMarkDatas) {
        currentMarkDatas.emplace();
    }
    for (CurrentMarkData& cursor : *currentMarkDatas) {
        if (cursor.type == markType) {
            return &cursor;
        }
    }
    for (CallAndCardData_Mark& record : markDatas) {
        if (record.type == markType) {
            return &currentMarkDatas->emplace_back(record);
        }
    }
    return nullptr;
}

// A kind without a record gives no value, which callers can tell from an empty list of cells.
std::optional<std::vector<int32_t>> CallAndCardDta_FullFixed::GetAllMarkIds(int32_t cardIndex, MarkType markType)
{
    const CurrentMarkData* cursor = FindCursor(markType);
    if (cursor == nullptr) {
        return std::nullopt;
    }
    return cursor->GetAllGridIds(cardIndex);
}

std::optional<std::vector<int32_t>> CallAndCardDta_FullFixed::GetMarkIds(int32_t cardIndex, MarkType markType)
{
    // This test also creates the cursor if needed, so the FindCursor call below finds it and
    // cannot return null. The reward data is looked up only for kinds that have a plan.
    if (!GetAllMarkIds(cardIndex, markType)) {
        return std::nullopt;
    }
    CurrentMarkData* cursor = FindCursor(markType);
    return cursor->GetGridIds(cardIndex, RewardTools::GetMarkData(markType).rewardNumber);
}

void CallAndCardDta_FullFixed::CreateCardAndCallNumber()
{
    callNumbers = Placeholders();
    gridNumbers = EmptyCards(static_cast<int32_t>(CardNumberType()));
}

// The layout gives each cell its position in the call order, 0-31, or -1 for a cell that is not
// called. Calls must be drawn first because the cards copy from them. CardNumberType is not
// changed here, and CheckBoard expects it to equal the number of cards.
void CallAndCardDta_FullFixed::CreateCardAndCallNumber(const std::vector<std::vector<int32_t>>& cardIndexs)
{
    CreateCallNumbers(cardIndexs);
    CreateCardNumbers(cardIndexs);
}

// Works in two passes: positions that stand on a card get a number of that cell's column, then the
// remaining ones get any number left. In the opposite order the free choices could use up a column
// that a planned position still needs.
void CallAndCardDta_FullFixed::CreateCallNumbers(const std::vector<std::vector<int32_t>>& cardIndexs)
{
    std::vector<int32_t> calls(kCallCount, 0);
    std::vector<int32_t> pool = CardAndCallTools::AllCallNumber();
    for (int32_t k = 0; k < kCallCount; ++k) {
        // The first card that holds the position decides the column, so other cards sharing it
        // must have it in the same column.
        const auto card = std::find_if(cardIndexs.begin(), cardIndexs.end(), [k](const std::vector<int32_t>& entries) {
            return std::find(entries.begin(), entries.end(), k) != entries.end();
        });
        if (card == cardIndexs.end()) {
            continue;
        }
        for (std::size_t p = 0; p < card->size(); ++p) {
            if ((*card)[p] != k) {
                continue;
            }
            std::vector<int32_t> open;
            // With entry 3 in cell 7, column 7 / 5 = 1 is used: call 3 becomes one of 16-30 that
            // is still in the pool.
            for (int32_t n : ColumnNumbers(static_cast<int32_t>(p / 5))) {
                if (std::find(pool.begin(), pool.end(), n) != pool.end()) {
                    open.push_back(n);
                }
            }
            const int32_t drawn = RandomUtils::GetRandom(open);
            calls[static_cast<std::size_t>(k)] = drawn;
            // Taken out of the pool so that no number is called twice.
            pool.erase(std::find(pool.begin(), pool.end(), drawn));
        }
    }
    for (int32_t& call : calls) {
        // 0 still marks a position that no card holds, which works because the pool has no number
        // 0.
        if (call == 0) {
            call = RandomUtils::GetRandom(pool);
            pool.erase(std::find(pool.begin(), pool.end(), call));
        }
    }
    callNumbers = std::move(calls);
}

// Turns each layout entry into a number. The cards are collected locally and stored at the end, so
// an exception leaves the old gridNumbers in place.
void CallAndCardDta_FullFixed::CreateCardNumbers(const std::vector<std::vector<int32_t>>& cardIndexs)
{
    std::vector<std::vector<int32_t>> cards;
    for (const std::vector<int32_t>& entries : cardIndexs) {
        if (entries.size() != static_cast<std::size_t>(kCellCount)) {
            throw base::ArgumentException("Every card of a call-order layout needs 25 entries.", "cardIndexs");
        }
        std::vector<int32_t> card(kCellCount, 0);
        for (int32_t c = 0; c < 5; ++c) {
            // A fresh copy per card and column: it shrinks as cells are filled, and the next card
            // may use the same numbers again. Called numbers are removed, so a cell with -1 can
            // never be marked.
            std::vector<int32_t> free = ColumnNumbers(c);
            ArrayUtils::Removes(free, callNumbers);
            for (int32_t r = 0; r < 5; ++r) {
                const auto p = static_cast<std::size_t>(c * 5 + r);
                const int32_t entry = entries[p];
                if (entry == -1) {
                    card[p] = RandomUtils::GetRandom(free);
                    free.erase(std::find(free.begin(), free.end(), card[p]));
                } else if (entry >= 0 && static_cast<std::size_t>(entry) < callNumbers.size()) {
                    card[p] = callNumbers[static_cast<std::size_t>(entry)];
                } else {
                    throw base::ArgumentOutOfRangeException("cardIndexs", "A cell's call position lies outside 0-31.");
                }
            }
        }
        cards.push_back(std::move(card));
    }
    gridNumbers = std::move(cards);
}

// Returns the first fault found, or an empty text for a valid set. The card count is tested first
// because the later comparisons build on it. Calls need not stand on any card, and markTypes may
// have any length.
std::string CallAndCardDta_FullFixed::CheckBoard() const
{
    const auto count = static_cast<int32_t>(CardNumberType());
    if (count != 1 && count != 2 && count != 4) {
        return "CardNumberType " + std::to_string(count) + " is none of 1, 2 and 4.";
    }
    if (gridNumbers.size() != static_cast<std::size_t>(count)) {
        return "gridNumbers holds " + std::to_string(gridNumbers.size()) + " cards, not the " + std::to_string(count) +
               " of CardNumberType.";
    }
    for (std::size_t k = 0; k < gridNumbers.size(); ++k) {
        if (std::string fault = CheckCard(gridNumbers[k], k); !fault.empty()) {
            return "gridNumbers: " + fault;
        }
    }
    if (callNumbers.size() != static_cast<std::size_t>(kCallCount)) {
        return "callNumbers holds " + std::to_string(callNumbers.size()) + " calls, not 32.";
    }
    std::set<int32_t> called;
    for (int32_t n : callNumbers) {
        if (n < 1 || n > 75) {
            return "callNumbers holds " + std::to_string(n) + ", outside 1-75.";
        }
        if (!called.insert(n).second) {
            return "callNumbers holds " + std::to_string(n) + " twice.";
        }
    }
    for (MarkType kind : markTypes) {
        if (!IsMarkType(kind)) {
            return "markTypes holds the unknown kind " + std::to_string(static_cast<int32_t>(kind)) + ".";
        }
    }
    for (std::size_t m = 0; m < markDatas.size(); ++m) {
        const CallAndCardData_Mark& record = markDatas[m];
        const std::string name = "markDatas item " + std::to_string(m);
        if (!IsMarkType(record.type)) {
            return name + " has the unknown kind " + std::to_string(static_cast<int32_t>(record.type)) + ".";
        }
        // The lists are matched to cards by position, so there must be exactly one per card, even
        // if it is empty.
        if (record.gridIds.size() != gridNumbers.size()) {
            return name + " plans cells for " + std::to_string(record.gridIds.size()) + " cards, not " +
                   std::to_string(gridNumbers.size()) + ".";
        }
        for (const std::vector<int32_t>& cells : record.gridIds) {
            for (int32_t cell : cells) {
                // -1 is let through because it stands for a deleted entry.
                if (cell < -1 || cell >= kCellCount) {
                    return name + " plans the cell " + std::to_string(cell) + ", outside 0-24.";
                }
            }
        }
    }
    return {};
}

void CallAndCardDta_FullFixed::Install()
{
    CallAndCardKinds kinds = CardAndCallTools::Kinds();
    kinds.FullFixed = [](const std::string& fileName, const std::string& fileText) {
        // The whole file is read and checked at once, so one faulty set makes the maker throw and
        // none of the sets is handed out.
        return std::move(CallAndCardDatas::FromJson(fileName, fileText).datas);
    };
    CardAndCallTools::SetKinds(std::move(kinds));
}

void CallAndCardDta_FullFixed::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CallAndCardDta_FullFixed>("BingoGame.CallAndCardDta_FullFixed", engine::TypeGroup::Game)
        .Base<CallAndCard_Base>();
}

} // namespace BingoGame
