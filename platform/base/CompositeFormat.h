#pragma once
// Composite formatting: "{index[,alignment][:format]}" items filled from the arguments, "{{" and "}}" for
// literal braces. A positive alignment pads with blanks on the left, a negative one on the right, counting
// UTF-16 code units as the original runtime did. Arguments are integers, float, double, bool, texts
// (std::string, std::string_view, const char*, std::optional<std::string> whose empty value prints ""),
// and any type with a free function `std::string FormatValue(const T&, std::string_view format,
// const Culture&)` found by argument-dependent lookup; any other type does not compile.

#include "platform/base/Culture.h"
#include "platform/base/NumberFormat.h"

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

// A type that brings its own text: FormatValue(value, itemFormat, culture) found by argument-dependent lookup.
template <typename T>
concept HasFormatValue = requires(const T& value, std::string_view format, const Culture& culture) {
    { FormatValue(value, format, culture) } -> std::convertible_to<std::string>;
};

namespace detail {

// One argument seen through a pointer and the function that appends it.
struct FormatArg
{
    const void* value;
    void (*append)(std::string& out, const void* value, std::string_view format, const Culture& culture);
};

template <typename T>
inline constexpr bool kUnsupported = false;

template <typename T>
void AppendArg(std::string& out, const void* pointer, std::string_view format, const Culture& culture)
{
    const T& value = *static_cast<const T*>(pointer);
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T> && !kIsCharacter<T>) {
        AppendFormatted(out, static_cast<FixedWidth<T>>(value), format, culture);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        AppendFormatted(out, value, format, culture);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        out += value;
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        if (value != nullptr)
            out += value;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (value)
            out += *value;
    } else if constexpr (HasFormatValue<T>) {
        out += FormatValue(value, format, culture);
    } else {
        static_assert(kUnsupported<T>, "no FormatValue(const T&, std::string_view, const Culture&) for this type");
    }
}

// A character array (a literal) is its text up to the first NUL.
template <std::size_t N>
void AppendCharArray(std::string& out, const void* pointer, std::string_view, const Culture&)
{
    const std::string_view text(static_cast<const char*>(pointer), N);
    out += text.substr(0, text.find('\0'));
}

template <typename T>
FormatArg MakeArg(const T& value)
{
    if constexpr (std::is_array_v<T>) {
        static_assert(std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>, "only char arrays format");
        return {static_cast<const void*>(value), &AppendCharArray<std::extent_v<T>>};
    } else {
        return {static_cast<const void*>(&value), &AppendArg<T>};
    }
}

std::string FormatArgs(const Culture& culture, std::string_view format, const FormatArg* args, std::size_t count);

} // namespace detail

// `format` filled from `args` in `culture`. Throws FormatException "Input string was not in a correct
// format." for a malformed item or a lone brace, and "Index (zero based) must be greater than or equal to
// zero and less than the size of the argument list." for an index past the arguments.
template <typename... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return detail::FormatArgs(culture, format, nullptr, 0);
    } else {
        const detail::FormatArg list[] = {detail::MakeArg(args)...};
        return detail::FormatArgs(culture, format, list, sizeof...(Args));
    }
}

// The same in the current culture.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args)
{
    return Format(Culture::Current(), format, args...);
}

} // namespace base
