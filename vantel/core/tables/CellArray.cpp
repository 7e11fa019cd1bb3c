/*
 * Holds cells under one item type, which is set at construction and changes only when a whole
 * array is assigned or moved in. The sized constructor fills the array with defaults, and TrySet
 * asks CanHold before it stores, so a value of the wrong type is refused and the old item stays.
 */
#include "vantel/core/tables/CellArray.h"

#include "platform/base/Exceptions.h"
#include "vantel/core/tables/CellValue.h"

#include <utility>

namespace QX::Vantel::Config {

namespace {

CellValue DefaultOf(CellType type)
{
    if (type.IsNullable()) {
        return {};
    }
    switch (type.element) {
    case FieldType::Bool:
        return CellValue(false);
    case FieldType::Int:
        return CellValue(int32_t{0});
    case FieldType::Float:
        return CellValue(0.0f);
    case FieldType::Vector2:
        return CellValue(engine::Vector2());
    case FieldType::Vector3:
        return CellValue(engine::Vector3());
    case FieldType::Color:
        return CellValue(engine::Color());
    default:
        throw base::ArgumentException("An array needs an item type of a cell.", "itemType");
    }
}

} // namespace

CellArray::CellArray() : m_itemType{FieldType::String, 0} {}

CellArray::CellArray(CellType itemType, std::size_t length) : m_itemType(itemType)
{
    // DefaultOf runs even for length 0, so the type {None, 0} throws ArgumentException for an
    // empty array too.
    m_items.assign(length, DefaultOf(itemType));
}

// Defaulted here, where CellValue is complete; the header can only declare it, because a CellValue
// itself contains a CellArray.
CellArray::CellArray(const CellArray& other) = default;
CellArray::CellArray(CellArray&& other) noexcept = default;
CellArray& CellArray::operator=(const CellArray& other) = default;
CellArray& CellArray::operator=(CellArray&& other) noexcept = default;
CellArray::~CellArray() = default;

std::size_t CellArray::Length() const noexcept
{
    return m_items.size();
}

const CellValue& CellArray::operator[](std::size_t index) const
{
    if (index >= m_items.size()) {
        throw base::IndexOutOfRangeException();
    }
    return m_items[index];
}

bool CellArray::CanHold(const CellValue& value) const
{
    // An empty optional never equals a CellType, so nothing needs its own test: a string[] takes
    // it, an int[] does not.
    if (!value.HasValue()) {
        return m_itemType.IsNullable();
    }
    // Element and rank must both match, without conversion: an int[][] has item type {Int, 1} and
    // refuses a plain int, {Int, 0}.
    return value.Type() == m_itemType;
}

bool CellArray::TrySet(std::size_t index, CellValue value)
{
    if (index >= m_items.size()) {
        throw base::IndexOutOfRangeException();
    }
    if (!CanHold(value)) {
        return false;
    }
    m_items[index] = std::move(value);
    return true;
}

bool operator==(const CellArray& a, const CellArray& b)
{
    // Item types count even without items: an empty int[] differs from an empty float[].
    return a.m_itemType == b.m_itemType && a.m_items == b.m_items;
}

} // namespace QX::Vantel::Config
