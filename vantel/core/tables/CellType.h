#pragma once

#include "vantel/core/tables/FieldType.h"

#include <cstdint>
#include <string>

namespace QX::Vantel::Config {

// The type of a cell value: a scalar kind (String, Bool, Int, Float, Vector2, Vector3, Color or Enum) with the
// number of array levels around it, so int[][] is {Int, 2} whichever way it was reached.
struct CellType
{
    FieldType element = FieldType::None;
    int32_t rank = 0;

    constexpr bool IsArray() const noexcept { return rank > 0; }
    // The type of an array's items; only for arrays.
    constexpr CellType ItemType() const noexcept { return {element, rank - 1}; }
    // The type of an array of this type.
    constexpr CellType ArrayOf() const noexcept { return {element, rank + 1}; }
    // Whether a cell of this type may hold nothing: texts, enumeration values and arrays may.
    constexpr bool IsNullable() const noexcept
    {
        return rank > 0 || element == FieldType::String || element == FieldType::Enum;
    }
    // The simple type name with "[]" per level: "int", "Vector2[][]".
    std::string Name() const;

    friend bool operator==(CellType, CellType) = default;
};

} // namespace QX::Vantel::Config
