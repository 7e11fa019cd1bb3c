/*
 * Answers board questions from the shared BingoConfig asset: column lists, colours, backgrounds,
 * gate-card prices and winning patterns. Lookups by cell or column work on a ColumnName, whose
 * integer value 0-4 picks the list or array entry. Code that needs the asset's contents reaches it
 * through Config(), so a missing asset ends in one exception and not in a null access. The picker
 * mappings need no configuration, and the functions here keep no state between calls.
 */
#include "game/bingo/BingoTools.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/graphics/Sprite.h"
#include "vantel/utils/RandomUtils.h"

#include <algorithm>
#include <string>

namespace BingoGame {

namespace {

// Hands out the shared asset itself, not a copy. The column lists and patterns returned further
// down point into it and must not be used beyond its life.
BingoGame::BingoConfig& Config()
{
    BingoGame::BingoConfig* config = BingoTools::BingoConfig();
    if (config == nullptr) {
        throw base::InvalidOperationException("The board configuration BingoConfig is not available.");
    }
    return *config;
}

} // namespace

BingoGame::BingoConfig* BingoTools::BingoConfig()
{
    return BingoGame::BingoConfig::Instance();
}

const std::vector<int32_t>* BingoTools::GetColumnNumber(ColumnName column)
{
    BingoGridSelctNumber& lists = Config().BingoNumberLists;
    switch (column) {
    case ColumnName::B:
        return &lists.FirstColumnNumber;
    case ColumnName::I:
        return &lists.SecondColumnNumber;
    case ColumnName::N:
        return &lists.ThirdColumnNumber;
    case ColumnName::G:
        return &lists.FourthColumnNumber;
    case ColumnName::O:
        return &lists.FifthColumnNumber;
    }
    engine::Debug::LogError("未知类型:" + std::to_string(static_cast<int32_t>(column)));
    return nullptr;
}

std::vector<int32_t> BingoTools::GetColumnNumberToRandom(ColumnName type, int32_t amount)
{
    const std::vector<int32_t>* numbers = GetColumnNumber(type);
    if (numbers == nullptr) {
        throw base::ArgumentNullException("collection");
    }
    // The draw runs on a copy because the pointer leads to the asset's own list, which later
    // lookups still need whole.
    std::vector<int32_t> pool = *numbers;
    return QX::Vantel::Utils::RandomUtils::GetRandoms(pool, amount);
}

const std::vector<int32_t>* BingoTools::GetColumnNumberToId(int32_t cellIndex)
{
    return GetColumnNumber(GetColumnNameToId(cellIndex));
}

engine::Color BingoTools::GetColorToColumnName(ColumnName type)
{
    const std::vector<engine::Color>& colors = Config().TextColor;
    const int32_t index = static_cast<int32_t>(type);
    // Values outside 1-4 become entry 0 before the size check, so the exception is left for a list
    // that is too short, such as three colours asked for column 4.
    const std::size_t at = index >= 1 && index <= 4 ? static_cast<std::size_t>(index) : 0u;
    if (at >= colors.size()) {
        throw base::IndexOutOfRangeException();
    }
    return colors[at];
}

engine::Sprite* BingoTools::GetBGSpriteToColumnName(ColumnName type)
{
    const std::vector<engine::Ref<engine::Sprite>>& sprites = Config().BGSprite;
    const int32_t index = static_cast<int32_t>(type);
    // No fallback here, unlike the colours. The sign is tested first because a negative index cast
    // to size_t would become huge.
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) {
        throw base::IndexOutOfRangeException();
    }
    return sprites[static_cast<std::size_t>(index)].get();
}

CardNumber BingoTools::IndexToCardNumber(int32_t index)
{
    switch (index) {
    case 1:
        return CardNumber::two;
    case 2:
        return CardNumber::four;
    default:
        return CardNumber::one;
    }
}

int32_t BingoTools::CardNumberToIndex(int32_t cardNumber)
{
    switch (cardNumber) {
    case 4:
        return 2;
    case 2:
        return 1;
    default:
        return 0;
    }
}

int32_t BingoTools::NeedGateNumber(CardNumber cardNumber)
{
    for (const GateCardDate& row : Config().GateCardDates) {
        if (row.cardNumber == cardNumber) {
            return row.needNumber;
        }
    }
    throw base::InvalidOperationException("BingoConfig.GateCardDates has no price for " +
                                          std::to_string(static_cast<int32_t>(cardNumber)) + " cards.");
}

std::vector<int32_t> BingoTools::IsBingo(const std::vector<int32_t>* ids)
{
    std::vector<int32_t> result;
    // Answered before Config() is called, so a card without marks needs no asset.
    if (ids == nullptr || ids->empty()) {
        return result;
    }
    // Marked cells that fit a 64-bit mask are tested by bit; any other value by a search of ids.
    uint64_t marked = 0;
    for (int32_t id : *ids) {
        // Shifting by a negative count or by 64 and more is undefined, hence the range test. A
        // repeated id sets the same bit again.
        if (id >= 0 && id < 64) {
            marked |= uint64_t{1} << id;
        }
    }
    const auto contains = [&](int32_t cell) {
        if (cell >= 0 && cell < 64) {
            return (marked >> cell & 1u) != 0;
        }
        return std::find(ids->begin(), ids->end(), cell) != ids->end();
    };
    const std::vector<BingoInGridId>& patterns = Config().BingoInGridIds;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const std::vector<int32_t>& cells = patterns[i].GridId;
        // With ids 0, 6, 12, 18, 24 and 3, a pattern of cells 0, 6, 12, 18 and 24 is reported and
        // one that also needs cell 4 is not. A pattern without cells counts as complete.
        if (std::all_of(cells.begin(), cells.end(), contains)) {
            result.push_back(static_cast<int32_t>(i));
        }
    }
    return result;
}

const BingoInGridId& BingoTools::GetBingoInGrid(int32_t index)
{
    const std::vector<BingoInGridId>& patterns = Config().BingoInGridIds;
    if (index < 0 || static_cast<std::size_t>(index) >= patterns.size()) {
        throw base::ArgumentOutOfRangeException("index");
    }
    return patterns[static_cast<std::size_t>(index)];
}

} // namespace BingoGame
