/*
 * Looks the number up in its enumeration type and falls back to invariant decimal text, so a value
 * with no type still has a text.
 */
#include "vantel/core/tables/EnumValue.h"

#include "platform/base/Culture.h"
#include "platform/base/NumberFormat.h"
#include "platform/engine/EnumInfo.h"

namespace QX::Vantel::Config {

std::string EnumValue::Name() const
{
    if (type != nullptr) {
        if (const std::string* name = type->NameOf(value)) {
            return *name;
        }
    }
    return base::ToString(value, base::Culture::Invariant());
}

} // namespace QX::Vantel::Config
