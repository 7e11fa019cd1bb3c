/*
 * Draws prize values for the clearing wheel, can shift its gold-card odds to big gold, and checks
 * and registers its settings. The normal and the super wheel have parallel lists, and CheckAsset
 * applies the same rules to both. Weights are relative within one green range, so those rules ask
 * for a positive sum and not for a fixed total.
 */
#include "game/bingo/ClearingWheelConfig.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/math/Random.h"

namespace BingoGame {

namespace {

// Stops at the first fault and names the field and item. An empty list of ranges passes.
std::string CheckRanges(const std::vector<ClearingWheelConfig::ClearingWheelData_GreenRange>& ranges, const char* field)
{
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const std::string item = std::string("field '") + field + "', item " + std::to_string(i);
        if (ranges[i].m_randomCardDatas.empty()) {
            return item + ", member 'm_randomCardDatas': the list is empty.";
        }
        // Summed in 64 bits so that several large weights cannot overflow and hide a valid or
        // faulty total.
        int64_t sum = 0;
        for (const ClearingWheelConfig::WheelRandomData_Probability& entry : ranges[i].m_randomDatas) {
            if (entry.m_probability < 0) {
                return item + ", member 'm_randomDatas': a weight cannot be negative.";
            }
            sum += entry.m_probability;
        }
        // This also catches an empty m_randomDatas. Single weights of 0 are fine as long as
        // another is positive: 0, 0 and 5 pass.
        if (sum <= 0) {
            return item + ", member 'm_randomDatas': the weights sum to nothing.";
        }
    }
    return {};
}

} // namespace

// A value that is not fixed is drawn anew on each call, so a caller that shows and then pays the
// prize must keep the first result.
int32_t ClearingWheelConfig::WheelValueData::GetValue() const
{
    return m_isFixed ? m_prizeValue : engine::Random::Range(m_prizeRandomValue.x, m_prizeRandomValue.y);
}

// Changes the loaded weights in place, so the shift lasts as long as this object does. Weights of
// 10 for gold card, 5 for big gold and 85 for the rest become 0, 15 and 85; the total stays 100
// and the other odds do not change.
void ClearingWheelConfig::GoldCardLimit()
{
    // A range whose gold-card weight is already 0 is skipped rather than ending the walk, so every range loses
    // its gold-card result and a second call finds nothing left to move.
    for (ClearingWheelData_GreenRange& range : m_randomDatas) {
        int32_t moved = 0;
        WheelRandomData_Probability* bigGold = nullptr;
        for (WheelRandomData_Probability& entry : range.m_randomDatas) {
            if (entry.m_wheelType == kGoldCardType) {
                moved += entry.m_probability;
                entry.m_probability = 0;
            } else if (entry.m_wheelType == kBigGoldType) {
                bigGold = &entry;
            }
        }
        // Added after the inner loop because the big-gold entry may come before or after the
        // gold-card entries, and there may be several of the latter.
        if (bigGold != nullptr && moved != 0) {
            bigGold->m_probability += moved;
        }
    }
}

std::string ClearingWheelConfig::CheckAsset() const
{
    // Scripted results need scripted faces to go with them; faces without results are accepted.
    if (!m_fixedDatas.empty() && m_fixedCardDatas.empty()) {
        return "field 'm_fixedCardDatas': the scripted results need scripted faces.";
    }
    if (!m_superFixedDatas.empty() && m_superFixedCardDatas.empty()) {
        return "field 'm_superFixedCardDatas': the scripted results need scripted faces.";
    }
    // Both lists are checked before the loop starts, and a fault in the normal wheel is reported
    // ahead of one in the super wheel.
    for (std::string fault :
         {CheckRanges(m_randomDatas, "m_randomDatas"), CheckRanges(m_superRandomDatas, "m_superRandomDatas")}) {
        if (!fault.empty()) {
            return fault;
        }
    }
    return {};
}

// The fault messages above use these same field names, so a rename has to be made in both places.
void ClearingWheelConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ClearingWheelConfig>("BingoGame.ClearingWheelConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("m_fixedCardDatas", &ClearingWheelConfig::m_fixedCardDatas)
        .Field("m_fixedDatas", &ClearingWheelConfig::m_fixedDatas)
        .Field("m_randomDatas", &ClearingWheelConfig::m_randomDatas)
        .Field("m_superFixedCardDatas", &ClearingWheelConfig::m_superFixedCardDatas)
        .Field("m_superFixedDatas", &ClearingWheelConfig::m_superFixedDatas)
        .Field("m_superRandomDatas", &ClearingWheelConfig::m_superRandomDatas)
        .Field("m_wheelItem", &ClearingWheelConfig::m_wheelItem)
        .Field("m_rotateCycles", &ClearingWheelConfig::m_rotateCycles)
        .Field("m_rotateSpeed", &ClearingWheelConfig::m_rotateSpeed)
        .Field("unclaimNumber", &ClearingWheelConfig::unclaimNumber)
        .Field("ShowAudio", &ClearingWheelConfig::ShowAudio)
        .Field("ButtonAudio", &ClearingWheelConfig::ButtonAudio)
        .Field("RunAudio", &ClearingWheelConfig::RunAudio)
        .Field("SelectAudio", &ClearingWheelConfig::SelectAudio)
        .Field("GiveAudio", &ClearingWheelConfig::GiveAudio);
}

} // namespace BingoGame
