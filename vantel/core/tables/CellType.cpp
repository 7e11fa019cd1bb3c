/*
 * Spells a cell type as text, the scalar name followed by a pair of brackets per array level;
 * CellArray::As puts these names in its cast error.
 */
#include "vantel/core/tables/CellType.h"

namespace QX::Vantel::Config {

namespace {

const char* ScalarName(FieldType element)
{
    switch (element) {
    case FieldType::String:
        return "string";
    case FieldType::Bool:
        return "bool";
    case FieldType::Int:
        return "int";
    case FieldType::Float:
        return "float";
    case FieldType::Vector2:
        return "Vector2";
    case FieldType::Vector3:
        return "Vector3";
    case FieldType::Color:
        return "Color";
    case FieldType::Enum:
        return "Enum";
    default:
        return "none";
    }
}

} // namespace

std::string CellType::Name() const
{
    std::string name = ScalarName(element);
    // {Int, 2} grows from int to int[] to int[][]; rank 0 skips the loop.
    for (int32_t level = 0; level < rank; ++level) {
        name += "[]";
    }
    return name;
}

} // namespace QX::Vantel::Config
