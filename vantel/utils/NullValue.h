#pragma once
// Whether a value stands for "nothing": a null pointer, an empty smart pointer or engine::Ref (which also
// reads empty once its target is destroyed), an empty std::optional or std::function. Values of other
// types are never null.

#include <functional>
#include <optional>
#include <type_traits>

namespace QX::Vantel::detail {

template <class T> struct IsOptional : std::false_type
{
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type
{
};
template <class T> struct IsFunction : std::false_type
{
};
template <class S> struct IsFunction<std::function<S>> : std::true_type
{
};

template <class T> bool IsNullValue(const T& value)
{
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
        return value == nullptr;
    else if constexpr (IsOptional<T>::value)
        return !value.has_value();
    else if constexpr (IsFunction<T>::value)
        return !value;
    else if constexpr (requires {
                           value.get();
                           static_cast<bool>(value);
                       })
        return !static_cast<bool>(value);
    else
        return false;
}

} // namespace QX::Vantel::detail
