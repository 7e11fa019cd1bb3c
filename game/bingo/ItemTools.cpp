/*
 * Turns an item amount into display text, choosing the notation by item type. Money types go
 * through an integer-only formatter that reads its sign and separator from the current culture at
 * each call.
 */
#include "game/bingo/ItemTools.h"

#include "game/bingo/GamePrefs.h"
#include "platform/base/Culture.h"
#include "platform/base/NumberFormat.h"
#include "vantel/utils/MathUtils.h"

#include <cstdlib>

namespace {

// Hundredths as "units<separator>cents", built from the integer so that every cent is exact at any size.
std::string Hundredths(int32_t value)
{
    const base::NumberFormatInfo& number = base::Culture::Current().number;
    // Widened before taking the magnitude, because that of INT32_MIN does not fit in int32_t.
    const int64_t magnitude = std::llabs(static_cast<int64_t>(value));
    const int64_t cents = magnitude % 100;
    std::string text = value < 0 ? number.negativeSign : std::string();
    text += std::to_string(magnitude / 100);
    text += number.decimalSeparator;
    // Writing both digits keeps the leading zero: 1205 gives 12, the separator, then 0 and 5.
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

} // namespace

std::string ItemTools::GetString(BingoGame::ItemType type, int32_t value)
{
    using BingoGame::ItemType;
    switch (type) {
    case ItemType::Gold:
        return QX::Vantel::Utils::MathUtils::ToLargeNum(value, true);
    case ItemType::Green:
    case ItemType::Amazon:
    case ItemType::Walmart:
        // The icon text comes before any minus sign.
        return BingoGame::GamePrefs::greenTexIcon() + Hundredths(value);
    // Card and GoldCard are counts and end here.
    default:
        return base::ToString(value);
    }
}
