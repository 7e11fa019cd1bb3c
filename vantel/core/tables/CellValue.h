/*
 * Wraps a variant whose active alternative decides the cell's type, and converts between cells and
 * C++ values. CellTypeOf maps a C++ type to a cell type at compile time, while FromCell and ToCell
 * move single values across. They recurse together with CellArray::As and CellArray::From, one
 * array level per step. Those two array templates are defined here because they need CellValue
 * complete.
 */
#pragma once
// One cell value as the table codec reads and writes it: nothing, a scalar of a cell type, or an array.

#include "platform/base/Exceptions.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "vantel/core/tables/CellArray.h"
#include "vantel/core/tables/CellType.h"
#include "vantel/core/tables/EnumValue.h"
#include "vantel/core/tables/FieldType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace QX::Vantel::Config {

class CellValue
{
public:
    using Storage = std::variant<std::monostate, std::string, bool, int32_t, float, engine::Vector2, engine::Vector3,
                                 engine::Color, EnumValue, CellArray>;

    // Nothing.
    CellValue() = default;
    CellValue(std::string value) : m_storage(std::move(value)) {}
    // Without this overload a string literal would become a bool, since the built-in pointer
    // conversion wins over one through std::string. The pointer must not be null.
    CellValue(const char* value) : m_storage(std::string(value)) {}
    CellValue(bool value) : m_storage(value) {}
    CellValue(int32_t value) : m_storage(value) {}
    CellValue(float value) : m_storage(value) {}
    CellValue(engine::Vector2 value) : m_storage(value) {}
    CellValue(engine::Vector3 value) : m_storage(value) {}
    CellValue(engine::Color value) : m_storage(value) {}
    CellValue(EnumValue value) : m_storage(value) {}
    CellValue(CellArray value) : m_storage(std::move(value)) {}

    bool HasValue() const noexcept { return !std::holds_alternative<std::monostate>(m_storage); }
    // The value's type; nothing for nothing.
    std::optional<CellType> Type() const;

    // T must be one of the alternatives of Storage, or the call does not compile. The match is
    // exact: a cell holding int32_t is not a float.
    template <class T> bool Is() const noexcept { return std::holds_alternative<T>(m_storage); }
    // The value as a T; null when it is not one.
    template <class T> const T* TryGet() const noexcept { return std::get_if<T>(&m_storage); }
    // The value as a T; throws InvalidCastException when it is not one.
    template <class T> const T& Get() const
    {
        if (const T* value = TryGet<T>()) {
            return *value;
        }
        throw base::InvalidCastException();
    }
    const Storage& storage() const noexcept { return m_storage; }

    // Exact for texts, numbers and arrays; vectors and colours compare as the engine compares them.
    friend bool operator==(const CellValue& a, const CellValue& b) { return a.m_storage == b.m_storage; }

private:
    // Starts as std::monostate, the first alternative, which stands for nothing. Comparison looks
    // at the alternative before the value, so int 1 and float 1 are different cells.
    Storage m_storage;
};

namespace detail {

// Matches std::vector with its default allocator only; a vector with another allocator counts as
// no cell type.
template <class T> struct IsVector : std::false_type
{
};
template <class U> struct IsVector<std::vector<U>> : std::true_type
{
};
template <class T> struct IsOptional : std::false_type
{
};
template <class U> struct IsOptional<std::optional<U>> : std::true_type
{
};
// Depends on T so that the static_assert in CellTypeOf fails only when that branch is
// instantiated, not whenever the header is read.
template <class T> inline constexpr bool kNotACellType = false;

// The cell type of a C++ type: a scalar, a std::vector of one (an array level each) or a std::optional of either.
template <class T> constexpr CellType CellTypeOf()
{
    if constexpr (IsOptional<T>::value) {
        // Optionality is not part of a cell type: std::optional<int32_t> gives {Int, 0}, the same
        // as int32_t.
        return CellTypeOf<typename T::value_type>();
    } else if constexpr (IsVector<T>::value) {
        // Each vector adds one level: std::vector<std::vector<int32_t>> goes from {Int, 0} to
        // {Int, 1} to {Int, 2}.
        return CellTypeOf<typename T::value_type>().ArrayOf();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {FieldType::String, 0};
    } else if constexpr (std::is_same_v<T, bool>) {
        return {FieldType::Bool, 0};
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return {FieldType::Int, 0};
    } else if constexpr (std::is_same_v<T, float>) {
        return {FieldType::Float, 0};
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
        return {FieldType::Vector2, 0};
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
        return {FieldType::Vector3, 0};
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        return {FieldType::Color, 0};
    } else if constexpr (std::is_same_v<T, EnumValue>) {
        return {FieldType::Enum, 0};
    } else {
        static_assert(kNotACellType<T>, "not a cell type");
        return {};
    }
}

// Reads one cell as T. Nothing becomes T(), so an int32_t reads as 0 and a vector as empty; a
// value of another type throws InvalidCastException from Get or As.
template <class T> T FromCell(const CellValue& value)
{
    if constexpr (IsOptional<T>::value) {
        // Only this branch keeps nothing apart from a default: as std::optional<std::string>, an
        // empty cell is nullopt and an empty text is a present "".
        return value.HasValue() ? T(FromCell<typename T::value_type>(value)) : T();
    } else if constexpr (IsVector<T>::value) {
        return value.HasValue() ? value.Get<CellArray>().template As<typename T::value_type>() : T();
    } else {
        return value.HasValue() ? value.Get<T>() : T();
    }
}

// Makes a cell from one C++ value, the reverse of FromCell. Only an empty optional becomes
// nothing; an empty string or vector stays a value.
template <class T> CellValue ToCell(const T& value)
{
    if constexpr (IsOptional<T>::value) {
        return value ? ToCell(*value) : CellValue();
    } else if constexpr (IsVector<T>::value) {
        return CellValue(CellArray::From(value));
    } else {
        return CellValue(value);
    }
}

} // namespace detail

template <class T> std::vector<T> CellArray::As() const
{
    // Checked before the items are read, so a wrong T throws even when the array is empty.
    if (!(m_itemType == detail::CellTypeOf<T>())) {
        throw base::InvalidCastException("Unable to cast an array of " + m_itemType.Name() + " to an array of " +
                                         detail::CellTypeOf<T>().Name() + ".");
    }
    std::vector<T> result;
    result.reserve(m_items.size());
    for (const CellValue& item : m_items) {
        result.push_back(detail::FromCell<T>(item));
    }
    return result;
}

template <class T> CellArray CellArray::From(const std::vector<T>& items)
{
    // The item type comes from T and not from the items, so an empty std::vector<float> still
    // gives a float[].
    CellArray array(detail::CellTypeOf<T>(), 0);
    array.m_items.reserve(items.size());
    for (const auto& item : items) {
        // Stored directly, without CanHold. A nested vector comes back from ToCell as an array
        // whose type is CellTypeOf<T>, matching the item type set above.
        array.m_items.push_back(detail::ToCell<T>(T(item)));
    }
    return array;
}

} // namespace QX::Vantel::Config
