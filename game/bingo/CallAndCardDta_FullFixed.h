#pragma once

#include "game/bingo/CallAndCardData_Mark.h"
#include "game/bingo/CallAndCard_Base.h"
#include "game/bingo/CardNumber.h"
#include "game/bingo/CurrentMarkData.h"
#include "game/bingo/MarkType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace BingoGame {

// A round planned in full by the designer: cards, calls, the kind of each mark reward and the cells on which
// each kind's rewards land. The mark cursors start at 0 with the set and are not saved.
class CallAndCardDta_FullFixed : public CallAndCard_Base
{
public:
    static constexpr int32_t kCallCount = 32;
    static constexpr int32_t kCellCount = 25;

    // One card of 25 entries -1 and the placeholder calls 0..31, as the file reader starts a set.
    CallAndCardDta_FullFixed();
    // That many cards of 25 entries -1 and the placeholder calls.
    explicit CallAndCardDta_FullFixed(CardNumber cardNumber);
    // other's kind and card count with copies of its cards and calls; its marks are not taken.
    CallAndCardDta_FullFixed(const CallAndCardDta_FullFixed& other);
    // The given cards and calls; the card count is the number of cards.
    CallAndCardDta_FullFixed(std::vector<std::vector<int32_t>> cards, std::vector<int32_t> calls);

    const std::vector<int32_t>* GetCallNumbers() override { return &callNumbers; }
    const std::vector<std::vector<int32_t>>* GetCardNumbers() override { return &gridNumbers; }
    // markTypes[index]; Null beyond its end.
    MarkType GetMarkType(int32_t index) override;
    // The next RewardTools::GetMarkData(markType).rewardNumber cells of the kind on the card; nothing when the
    // kind has no record or the card's list runs out. A kind with cells but no mark row throws.
    std::optional<std::vector<int32_t>> GetMarkIds(int32_t cardIndex, MarkType markType) override;
    // Every planned cell of the kind on the card (deleted entries dropped); nothing, and no cursor made, when
    // the kind has no record. A card index beyond the record's cards throws ArgumentOutOfRangeException.
    std::optional<std::vector<int32_t>> GetAllMarkIds(int32_t cardIndex, MarkType markType) override;

    // Back to the placeholders: cards of 25 entries -1 for the card count and the calls 0..31.
    void CreateCardAndCallNumber();
    // Numbers for a call-order layout: per card 25 entries, each the call position 0-31 at which the cell is
    // called or -1 for a cell never called. Draws the calls (CreateCallNumbers), then the cards.
    void CreateCardAndCallNumber(const std::vector<std::vector<int32_t>>& cardIndexs);
    // Each call position takes a number of the column of the first card's cell planned there; positions no
    // cell plans take any number left.
    void CreateCallNumbers(const std::vector<std::vector<int32_t>>& cardIndexs);
    // A planned cell takes the call at its position, a cell never called a number of its column not called.
    void CreateCardNumbers(const std::vector<std::vector<int32_t>>& cardIndexs);

    // What breaks the board rules in the cards, calls or mark plan, or nothing: cards of the card count with
    // 25 distinct numbers each in its column, 32 distinct calls of 1-75, known mark kinds and reward cells
    // 0-24 (or -1) with one list per card.
    std::string CheckBoard() const;

    // Installs this kind as the selector's fully fixed maker, leaving the other makers as they are.
    static void Install();

    static void RegisterType(engine::TypeRegistry& registry);

    std::vector<CallAndCardData_Mark> markDatas;
    std::vector<MarkType> markTypes;
    std::optional<std::vector<CurrentMarkData>> currentMarkDatas;

private:
    CurrentMarkData* FindCursor(MarkType markType);
};

} // namespace BingoGame
