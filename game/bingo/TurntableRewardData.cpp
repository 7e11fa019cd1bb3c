#include "game/bingo/TurntableRewardData.h"

#include "platform/base/NumberFormat.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/math/Mathf.h"

#include <cmath>

namespace BingoGame {

int32_t TurntableRewardData::PowerToAmount() const
{
    // Single precision, in which the multipliers were tuned (10 x 1.3 pays 13, where the exact product of the
    // stored float is 12.99...). Past 2^24 single precision no longer holds every whole number, so large
    // products are taken wide, and the cast saturates at the int range.
    constexpr double kExactInFloat = 16777216.0;
    const double wide = static_cast<double>(power) * static_cast<double>(Amount);
    if (std::fabs(wide) < kExactInFloat) {
        return engine::Mathf::CastToInt(power * static_cast<float>(Amount));
    }
    return engine::Mathf::CastToInt(wide);
}

std::string TurntableRewardData::ToString() const
{
    const engine::EnumInfo* names = engine::TypeRegistry::Main().FindEnum(typeid(ItemType));
    const std::string* name = names != nullptr ? names->NameOf(static_cast<int64_t>(Type)) : nullptr;
    const std::string type = name != nullptr ? *name : std::to_string(static_cast<int32_t>(Type));
    return type + ": " + std::to_string(Amount) + ". 倍数:" + base::ToString(power);
}

} // namespace BingoGame
