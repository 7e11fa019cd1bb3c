#pragma once
// An array of cell values, nested to any depth: the items of an int[][] are int[] arrays (or nothing). Items
// are CellValue, declared in CellValue.h, which also defines the templates below; include that header.

#include "vantel/core/tables/CellType.h"

#include <cstddef>
#include <vector>

namespace QX::Vantel::Config {

class CellValue;

class CellArray
{
public:
    // An empty string[].
    CellArray();
    // length items of itemType, each its default: nothing where the type may hold nothing, else zero, false
    // or the zero vector or colour.
    CellArray(CellType itemType, std::size_t length);
    CellArray(const CellArray& other);
    CellArray(CellArray&& other) noexcept;
    CellArray& operator=(const CellArray& other);
    CellArray& operator=(CellArray&& other) noexcept;
    ~CellArray();

    // The array's own type (rank at least 1).
    CellType Type() const noexcept { return m_itemType.ArrayOf(); }
    CellType ItemType() const noexcept { return m_itemType; }
    std::size_t Length() const noexcept;
    const std::vector<CellValue>& Items() const noexcept { return m_items; }
    // Throws IndexOutOfRangeException past the end.
    const CellValue& operator[](std::size_t index) const;

    // Whether the array can hold value: one of its item type, or nothing where that type may be nothing.
    bool CanHold(const CellValue& value) const;
    // Stores value at index when the array can hold it; false (the item unchanged) when it cannot. Throws
    // IndexOutOfRangeException past the end.
    bool TrySet(std::size_t index, CellValue value);

    // The items as T: a scalar (std::string, bool, int32_t, float, vectors, colour, EnumValue), a
    // std::vector of such for nested arrays, or std::optional of either to see items that are nothing (which
    // otherwise read as T{}). Throws InvalidCastException when T is not the item type.
    template <class T> std::vector<T> As() const;
    // An array of the given items.
    template <class T> static CellArray From(const std::vector<T>& items);

    friend bool operator==(const CellArray& a, const CellArray& b);

private:
    CellType m_itemType;
    std::vector<CellValue> m_items;
};

} // namespace QX::Vantel::Config
