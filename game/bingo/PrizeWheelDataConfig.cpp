/*
 * Looks up prize wheel types by name in the rows of typeDatas, and builds a wheel face from a row
 * and a value. The scans stop at the first match, so CheckAsset rejects repeated names, which
 * would leave the later row unreachable.
 */
#include "game/bingo/PrizeWheelDataConfig.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/TypeRegistry.h"

#include <set>

namespace PrizeWheel {

WheelData PrizeWheelDataConfig::GetPrizeData(const std::string& wheelType, int32_t value) const
{
    return WheelData(GetTypeData(wheelType), value);
}

// The reference points into typeDatas, so it holds only until that vector is changed.
const TypeData& PrizeWheelDataConfig::GetTypeData(const std::string& type) const
{
    for (const TypeData& row : typeDatas) {
        if (row.m_wheelType == type) {
            return row;
        }
    }
    throw base::InvalidOperationException("PrizeWheelDataConfig.typeDatas has no wheel type '" + type + "'.");
}

std::vector<std::string> PrizeWheelDataConfig::GetWheelTypes() const
{
    std::vector<std::string> names;
    for (const TypeData& row : typeDatas) {
        names.push_back(row.m_wheelType);
    }
    return names;
}

std::string PrizeWheelDataConfig::CheckAsset() const
{
    std::set<std::string> seen;
    for (std::size_t i = 0; i < typeDatas.size(); ++i) {
        // An empty name is refused before it reaches the set. Of equal names the later one is
        // reported: A, B, A gives item 2.
        if (typeDatas[i].m_wheelType.empty() || !seen.insert(typeDatas[i].m_wheelType).second) {
            return "field 'typeDatas', item " + std::to_string(i) + ": a wheel type needs a name of its own.";
        }
    }
    return {};
}

void PrizeWheelDataConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<PrizeWheelDataConfig>("PrizeWheel.PrizeWheelDataConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("typeDatas", &PrizeWheelDataConfig::typeDatas);
}

} // namespace PrizeWheel
