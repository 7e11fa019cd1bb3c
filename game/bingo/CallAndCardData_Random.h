#pragma once

#include "game/bingo/CallAndCard_Base.h"
#include "game/bingo/CardNumber.h"
#include "game/bingo/MarkRewards.h"
#include "game/bingo/RandomCall.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace BingoGame {

// A round drawn from a random table: its cards, its 32 calls and its mark plan. The kind of each mark reward
// is drawn once and kept, so asking again for the same index answers the same kind (the bar shows what the
// round pays).
class CallAndCardData_Random : public CallAndCard_Base
{
public:
    // Draws the table (Init) and takes the lists it drew.
    CallAndCardData_Random(CardNumber cardNumber, RandomCall& table);
    // A set without a table: its first request for cards draws each card on its own (cards may share
    // numbers), its first request for calls 32 numbers of 1-75 unrelated to the cards; it has no mark plan.
    explicit CallAndCardData_Random(CardNumber cardNumber);

    const std::vector<int32_t>* GetCallNumbers() override;
    const std::vector<std::vector<int32_t>>* GetCardNumbers() override;
    // Never Null for a set drawn from a table, for any index; Null for a set without a table.
    MarkType GetMarkType(int32_t index) override;

    // One card of amount numbers per column, each column drawn from its own pool.
    static std::vector<int32_t> GetGridNumberToRandom(int32_t amount);

    // Installs this kind as the selector's random maker, leaving the other makers as they are.
    static void Install();

    static void RegisterType(engine::TypeRegistry& registry);

    MarkRewards markRewards;

private:
    bool m_hasPlan = false;
    std::map<int32_t, MarkType> m_markTypes;
};

} // namespace BingoGame
