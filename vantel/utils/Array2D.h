#pragma once
// A rectangular two-dimensional array, rows by columns, stored row after row. Every element exists: a new
// array holds value-initialised elements.

#include "platform/base/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace QX::Vantel::Utils {

template <class T> class Array2D
{
public:
    Array2D() = default;
    // rows by columns elements equal to value; a negative size throws ArgumentOutOfRangeException.
    Array2D(int32_t rows, int32_t columns, const T& value = T{})
        : m_rows(CheckSize(rows, "rows")), m_columns(CheckSize(columns, "columns")),
          m_elements(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), value)
    {
    }

    int32_t Rows() const noexcept { return m_rows; }
    int32_t Columns() const noexcept { return m_columns; }
    // Rows() * Columns().
    std::size_t Length() const noexcept { return m_elements.size(); }

    // The element at (row, column); outside the array throws IndexOutOfRangeException.
    T& operator()(int32_t row, int32_t column) { return m_elements[Offset(row, column)]; }
    const T& operator()(int32_t row, int32_t column) const { return m_elements[Offset(row, column)]; }

    bool operator==(const Array2D&) const = default;

private:
    static int32_t CheckSize(int32_t size, const char* name)
    {
        if (size < 0)
            throw base::ArgumentOutOfRangeException(name);
        return size;
    }
    std::size_t Offset(int32_t row, int32_t column) const
    {
        if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
            throw base::IndexOutOfRangeException();
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(column);
    }

    int32_t m_rows = 0;
    int32_t m_columns = 0;
    std::vector<T> m_elements;
};

} // namespace QX::Vantel::Utils
