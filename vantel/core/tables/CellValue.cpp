/*
 * Finds a cell's type from the alternative its variant holds.
 */
#include "vantel/core/tables/CellValue.h"

namespace QX::Vantel::Config {

std::optional<CellType> CellValue::Type() const
{
    return std::visit(
        [](const auto& value) -> std::optional<CellType> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, CellArray>) {
                // An array's element and rank are known only at run time, while a scalar's type
                // follows from T alone.
                return value.Type();
            } else {
                return detail::CellTypeOf<T>();
            }
        },
        m_storage);
}

} // namespace QX::Vantel::Config
