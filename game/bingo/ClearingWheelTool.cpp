/*
 * Decides which faces the settlement wheel shows and which type it lands on. The two-argument
 * calls choose the lists and cursor key of the normal or super wheel and pass them to the longer
 * overloads, which both test the same stored cursor. Only GetWheelType moves that cursor, so a
 * spin's faces have to be read before its result. GetCardDatas may also change the shared
 * configuration at the gold-card limit, and GetWheelType draws from that configuration without
 * testing the limit itself.
 */
#include "game/bingo/ClearingWheelTool.h"

#include "game/bingo/ClearingWheelPrefs.h"
#include "game/bingo/GamePrefs.h"
#include "game/bingo/PrizeWheelDataConfig.h"
#include "game/bingo/RewardTools.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/math/Random.h"

#include <algorithm>
#include <limits>

namespace BingoGame {

namespace {

using Config = BingoGame::ClearingWheelConfig;

// The first range that holds green wins, so order matters where ranges overlap. With ranges 0-99
// and 100-199, a balance of 99 gives the first and 100 the second, while 250 or -5 falls through
// to the last. The result refers into ranges and must not outlive it.
const Config::ClearingWheelData_GreenRange& RangeOf(const ClearingWheelTool::GreenRanges& ranges, int32_t green)
{
    if (ranges.empty()) {
        throw base::InvalidOperationException("ClearingWheelConfig has no green ranges for the wheel.");
    }
    for (const Config::ClearingWheelData_GreenRange& range : ranges) {
        if (range.m_range.x <= green && green <= range.m_range.y) {
            return range;
        }
    }
    return ranges.back();
}

PrizeWheel::PrizeWheelDataConfig& Catalogue()
{
    PrizeWheel::PrizeWheelDataConfig* config = PrizeWheel::PrizeWheelDataConfig::Instance();
    // A missing catalogue becomes an exception here, so callers can use the reference without a
    // null test.
    if (config == nullptr) {
        throw base::InvalidOperationException("The wheel prize catalogue PrizeWheelDataConfig is not available.");
    }
    return *config;
}

} // namespace

BingoGame::ClearingWheelConfig& ClearingWheelTool::ClearingWheelConfig()
{
    BingoGame::ClearingWheelConfig* config = BingoGame::ClearingWheelConfig::Instance();
    if (config == nullptr) {
        throw base::InvalidOperationException("The wheel configuration ClearingWheelConfig is not available.");
    }
    return *config;
}

std::vector<PrizeWheel::WheelData> ClearingWheelTool::GetCardDatas(int32_t greenValue, bool isSuper)
{
    BingoGame::ClearingWheelConfig& config = ClearingWheelConfig();
    if (isSuper) {
        return GetCardDatas(ClearingWheelPrefs::kSuperFixedIndex, config.m_superFixedDatas,
                            config.m_superFixedCardDatas, config.m_superRandomDatas, greenValue);
    }
    // The weights are changed in the shared configuration itself, so a balance that later drops
    // below the limit does not bring the gold card back in this process.
    if (GamePrefs::GoldCardAmount() >= RewardTools::RewardConfig().GoldCardLimit) {
        config.GoldCardLimit();
    }
    return GetCardDatas(ClearingWheelPrefs::kFixedIndex, config.m_fixedDatas, config.m_fixedCardDatas,
                        config.m_randomDatas, greenValue);
}

std::string ClearingWheelTool::GetWheelType(int32_t greenValue, bool isSuper)
{
    BingoGame::ClearingWheelConfig& config = ClearingWheelConfig();
    if (isSuper) {
        return GetWheelType(ClearingWheelPrefs::kSuperFixedIndex, config.m_superFixedDatas, config.m_superRandomDatas,
                            greenValue);
    }
    return GetWheelType(ClearingWheelPrefs::kFixedIndex, config.m_fixedDatas, config.m_randomDatas, greenValue);
}

std::vector<PrizeWheel::WheelData> ClearingWheelTool::GetCardDatas(const std::string& fixedKey,
                                                                   const std::vector<Config::WheelData_Base>& fixed,
                                                                   const std::vector<Config::WheelValueData>& faces,
                                                                   const GreenRanges& ranges, int32_t greenValue)
{
    const int32_t c = engine::PlayerPrefs::GetInt(fixedKey, 0);
    // With three scripted results, cursors 0 to 2 are scripted and 3 selects the green range, as
    // does a negative stored value.
    const bool scripted = c >= 0 && static_cast<std::size_t>(c) < fixed.size();
    // RangeOf runs only when the cursor is not scripted, so a wheel without ranges still works
    // until its scripted results are used up.
    const std::vector<Config::WheelValueData>& shown = scripted ? faces : RangeOf(ranges, greenValue).m_randomCardDatas;
    const PrizeWheel::PrizeWheelDataConfig& catalogue = Catalogue();
    std::vector<PrizeWheel::WheelData> result;
    result.reserve(shown.size());
    for (const Config::WheelValueData& face : shown) {
        // A face that is not fixed draws its value here, so a second call can give other values;
        // keep the returned list for the whole spin.
        result.push_back(catalogue.GetPrizeData(face.m_wheelType, face.GetValue()));
    }
    return result;
}

std::string ClearingWheelTool::GetWheelType(const std::string& fixedKey,
                                            const std::vector<Config::WheelData_Base>& fixed, const GreenRanges& ranges,
                                            int32_t greenValue)
{
    const int32_t i = engine::PlayerPrefs::GetInt(fixedKey, 0);
    if (i >= 0 && static_cast<std::size_t>(i) < fixed.size()) {
        // Taking the last scripted result stores the list's size, and the cursor then stays there
        // because the weighted path below does not write it.
        engine::PlayerPrefs::SetInt(fixedKey, i + 1);
        return fixed[static_cast<std::size_t>(i)].m_wheelType;
    }
    const std::vector<Config::WheelRandomData_Probability>& entries = RangeOf(ranges, greenValue).m_randomDatas;
    // Both the walk's fallback and its draw need an entry, since back() on an empty vector is
    // undefined.
    if (entries.empty()) {
        throw base::InvalidOperationException("A green range of ClearingWheelConfig has no results.");
    }
    // The sum is 64-bit so that adding several large int32_t weights cannot overflow; it is
    // clamped only for the call to Range.
    int64_t sum = 0;
    for (const Config::WheelRandomData_Probability& entry : entries) {
        sum += entry.m_probability;
    }
    int64_t a = engine::Random::Range(
        0, static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max())));
    // With weights 10, 30 and 60, a draw of 25 becomes 15 and then -15, so the second entry is
    // returned. The test is strictly below zero, so an entry of weight 0 cannot stop the walk.
    for (const Config::WheelRandomData_Probability& entry : entries) {
        a -= entry.m_probability;
        if (a < 0) {
            return entry.m_wheelType;
        }
    }
    return entries.back().m_wheelType;
}

} // namespace BingoGame
