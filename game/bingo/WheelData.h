#pragma once

#include "game/bingo/TypeData.h"

#include <cstdint>

namespace PrizeWheel {

// One face of the wheel as shown: its prize type and amount (hundredths for Green, Amazon and Walmart).
class WheelData : public TypeData
{
public:
    WheelData() = default;
    WheelData(const TypeData& type, int32_t prizeValue) : TypeData(type), m_prizeValue(prizeValue) {}

    int32_t m_prizeValue = 0;
};

} // namespace PrizeWheel
