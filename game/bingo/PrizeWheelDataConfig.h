#pragma once

#include "game/bingo/BaseData.h"
#include "game/bingo/TypeData.h"
#include "game/bingo/WheelData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace PrizeWheel {

// The catalogue of the wheel's prize types (remote content "PrizeWheelDataConfig.config").
class PrizeWheelDataConfig : public BaseData<PrizeWheelDataConfig>
{
public:
    PrizeWheelDataConfig() = default;

    // A new face of the type with that value; a type without a row throws InvalidOperationException.
    WheelData GetPrizeData(const std::string& wheelType, int32_t value) const;
    // The first row of that name; none throws InvalidOperationException.
    const TypeData& GetTypeData(const std::string& type) const;
    std::vector<std::string> GetWheelTypes() const;

    // Faults: a type without a name, a name given twice.
    std::string CheckAsset() const;

    static void RegisterType(engine::TypeRegistry& registry);

    std::vector<TypeData> typeDatas;
};

} // namespace PrizeWheel
