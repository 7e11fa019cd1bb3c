#pragma once
// The selector of round data sets. A request is served, in this order of preference, by the tutorial set
// while the tutorial session is pending, the next fully fixed set of the play day, a positions-fixed set
// drawn along the difficulty schedule, or a random set from the table of the player's green balance. Every
// cursor of that progression lives in the preference store (keys below), so nothing is kept in memory.
//
// Stored texts that no longer fit are renewed rather than trusted: an order that is not a permutation of the
// current list (edited by hand, or made before a content update changed the list's length), a cursor outside
// its list or a date that does not parse is rebuilt, its cursor reset, and a warning logged.

#include "game/bingo/CallAndCardKinds.h"
#include "game/bingo/CallAndCard_Base.h"
#include "game/bingo/CardAndCallConfig.h"
#include "game/bingo/CardNumber.h"
#include "game/bingo/DifficultyType.h"
#include "vantel/utils/ArrayUtils.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace script {
class ScriptDomain;
}

namespace BingoGame {

class CardAndCallTools
{
public:
    CardAndCallTools() = delete;

    static constexpr const char* kDayTime = "FullFixedData_DayTime";
    static constexpr const char* kDayIndex = "FullFixedData_DayIndex";
    static constexpr const char* kCheckpointOrder = "PosFixedDataCheckpointIndexSequence";
    static constexpr const char* kCheckpointIndex = "PosFixedDataCheckpointIndex";
    static constexpr const char* kSequenceIndex = "PosFixedDataSequenceIndex";
    static constexpr const char* kLayoutOrderPrefix = "PosFixedCardIndexSquence";

    // Installs the makers of the set kinds; a stage whose maker is missing throws InvalidOperationException.
    static void SetKinds(CallAndCardKinds kinds);
    static const CallAndCardKinds& Kinds();

    // The round's data set for the card count (the tutorial set, with one card, whatever the count asks).
    // Configuration faults (an empty schedule, layout group or table list) throw.
    static CallAndCardHandle GetCallAndCard(CardNumber cardNumber);
    // The asset; throws InvalidOperationException while it cannot be loaded.
    static BingoGame::CardAndCallConfig& CardAndCallConfig();
    // The pool of all calls, BingoConfig.BingoNumberLists.AllNumber (1-75).
    static const std::vector<int32_t>& AllCallNumber();

    // The next fully fixed set of the play day for the card count, or null when the days with fixed data or
    // the day's sets of that count are used up.
    static CallAndCardHandle GetFullFixedData(CardNumber cardNumber);
    // The play day: 0 on first use, one more on each later calendar day played, unchanged on the same day or
    // when the stored date lies ahead.
    static int32_t GetFullFixedDataDayIndex();
    // "FullFixedData_Index", "FullFixedData_Index_Two", "FullFixedData_Index_Four"; empty for other values.
    static std::string GetDataIndexName(CardNumber cardNumber);

    // The next difficulty, then the next layout of it for the card count; null when no layout group has that
    // difficulty (the step is used up all the same) or no sequence of the schedule has any step.
    static CallAndCardHandle GetPosFixedData(CardNumber cardNumber);
    // The next step of the one schedule of all card counts; nothing when every sequence is empty.
    static std::optional<DifficultyType> GetPosFixedDiff();
    // Index into CheckpointSequences of the current checkpoint sequence.
    static int32_t GetCheckpointIndex();
    // "PosFixedDataIndex_One_DifficultyA" and so on; empty for card counts other than 1, 2 and 4.
    static std::string GetGetPosFixedIndexString(CardNumber cardNumber, DifficultyType difficulty);
    static CallAndCardHandle GetPosFixedData(CardNumber cardNumber, DifficultyType difficulty,
                                             const std::string& indexKey);
    // The next entry of the persisted order of 0..count - 1 under orderKey, with its position under indexKey;
    // a used-up order is reshuffled with OutOrderPosFixed.
    static int32_t GetCardIndex(int32_t count, const std::string& indexKey, const std::string& orderKey);

    // The reshuffle of every persisted order: the first quarter moves behind the rest, then the first half and
    // the second half are each shuffled on their own, so the entries played last come back late.
    template <class T> static std::vector<T> OutOrderPosFixed(const std::vector<T>& list)
    {
        const std::size_t q = list.size() / 4;
        const std::size_t h = list.size() / 2;
        std::vector<T> moved(list.begin() + static_cast<std::ptrdiff_t>(q), list.end());
        moved.insert(moved.end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(q));
        std::vector<T> first(moved.begin(), moved.begin() + static_cast<std::ptrdiff_t>(h));
        std::vector<T> second(moved.begin() + static_cast<std::ptrdiff_t>(h), moved.end());
        std::vector<T> result = QX::Vantel::Utils::ArrayUtils::UnOrder(first);
        const std::vector<T> rest = QX::Vantel::Utils::ArrayUtils::UnOrder(second);
        result.insert(result.end(), rest.begin(), rest.end());
        return result;
    }

    // A random set from the table of the player's green balance.
    static CallAndCardHandle GetRandomData(CardNumber cardNumber);
    // The first table row whose range holds greenAmount (both ends, either order), else the last row; an empty
    // list or a card count other than 1, 2 and 4 throws InvalidOperationException.
    static RandomCall& GetOtherCardAndCall(CardNumber cardNumber, int32_t greenAmount);

    // Binds GetCallAndCard for the game-script layer, which destroys the set it gets when its round ends.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
