/*
 * Checks a board configuration and returns the first fault as text, or an empty string when there
 * is none. CheckAsset goes through the number lists, then the patterns, then the gate-card prices,
 * and stops at the first fault, so a later one shows up only once the earlier is corrected.
 * Nothing is modified. Each message names the field and member, with the item's index counted from
 * 0 where the field is a list of rows.
 */
#include "game/bingo/BingoConfig.h"

#include <algorithm>
#include <array>
#include <utility>

namespace BingoGame {

namespace {

// The fault of a number list that must hold exactly first..last, in any order.
std::string CheckRange(const std::vector<int32_t>& list, int32_t first, int32_t last, const char* member)
{
    // A copy is sorted because the order of the original list matters to the generators.
    std::vector<int32_t> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    // Once the size matches, one comparison per place finds duplicates, gaps and strangers alike:
    // for 1 to 4, the list 1, 2, 2, 4 fails at index 2, which holds 2 instead of 3.
    bool exact = sorted.size() == static_cast<std::size_t>(last - first + 1);
    for (std::size_t i = 0; exact && i < sorted.size(); ++i) {
        exact = sorted[i] == first + static_cast<int32_t>(i);
    }
    if (exact) {
        return {};
    }
    return std::string("field 'BingoNumberLists', member '") + member + "': the list must hold each number from " +
           std::to_string(first) + " to " + std::to_string(last) + " once.";
}

} // namespace

std::string BingoConfig::CheckAsset() const
{
    const BingoGridSelctNumber& lists = BingoNumberLists;
    const std::array<std::pair<const std::vector<int32_t>*, const char*>, 5> columns{{
        {&lists.FirstColumnNumber, "FirstColumnNumber"},
        {&lists.SecondColumnNumber, "SecondColumnNumber"},
        {&lists.ThirdColumnNumber, "ThirdColumnNumber"},
        {&lists.FourthColumnNumber, "FourthColumnNumber"},
        {&lists.FifthColumnNumber, "FifthColumnNumber"},
    }};
    // A single number in one of the six lists makes all six mandatory; six empty lists pass.
    const bool anyGiven = !lists.AllNumber.empty() ||
                          std::any_of(columns.begin(), columns.end(), [](const auto& c) { return !c.first->empty(); });
    if (anyGiven) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // The position in columns sets the range, so the array must stay in column order:
            // index 0 gives 1-15, index 2 gives 31-45 and index 4 gives 61-75.
            const int32_t first = static_cast<int32_t>(c) * 15 + 1;
            if (std::string fault = CheckRange(*columns[c].first, first, first + 14, columns[c].second);
                !fault.empty()) {
                return fault;
            }
        }
        if (std::string fault = CheckRange(lists.AllNumber, 1, 75, "AllNumber"); !fault.empty()) {
            return fault;
        }
    }
    for (std::size_t i = 0; i < BingoInGridIds.size(); ++i) {
        const std::vector<int32_t>& cells = BingoInGridIds[i].GridId;
        if (cells.empty()) {
            return "field 'BingoInGridIds', item " + std::to_string(i) + ", member 'GridId': the pattern is empty.";
        }
        for (int32_t cell : cells) {
            if (cell < 1 || cell > 25) {
                return "field 'BingoInGridIds', item " + std::to_string(i) + ", member 'GridId': cell " +
                       std::to_string(cell) + " lies outside 1-25.";
            }
        }
    }
    for (std::size_t i = 0; i < GateCardDates.size(); ++i) {
        const GateCardDate& row = GateCardDates[i];
        const CardNumber count = row.cardNumber;
        // The enum value comes from data and may hold a number that matches none of these
        // enumerators, hence the cast to an integer for the message.
        if (count != CardNumber::one && count != CardNumber::two && count != CardNumber::four) {
            return "field 'GateCardDates', item " + std::to_string(i) +
                   ", member 'cardNumber': " + std::to_string(static_cast<int32_t>(count)) + " is not a card count.";
        }
        if (row.needNumber < 0) {
            return "field 'GateCardDates', item " + std::to_string(i) +
                   ", member 'needNumber': a price cannot be negative.";
        }
        // Only earlier rows are compared, so the later of two equal counts is reported: rows two,
        // one, two fail at item 2.
        for (std::size_t j = 0; j < i; ++j) {
            if (GateCardDates[j].cardNumber == count) {
                return "field 'GateCardDates', item " + std::to_string(i) +
                       ", member 'cardNumber': the card count already has a price.";
            }
        }
    }
    return {};
}

} // namespace BingoGame
