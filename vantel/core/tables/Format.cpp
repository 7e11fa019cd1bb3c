/*
 * Splits cell texts at fixed separators, parses the numeric pieces in the invariant culture and
 * writes values back in the same form. The number, boolean and vector array readers share
 * ReadItems, which hands each item to a parser; the vector and colour readers run inside Wrapped,
 * so missing parts and bad numbers end in the same kind of error. Because the two separators
 * differ, an array item can hold a whole vector: "1,2|3,4" is two Vector2 items.
 */
#include "vantel/core/tables/Format.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/NumberParse.h"
#include "platform/base/Text.h"

#include <exception>

namespace QX::Vantel {

namespace {

const base::Culture& Invariant()
{
    return base::Culture::Invariant();
}

std::vector<std::string> Parts(std::string_view value, char separator)
{
    return base::Text::Split(value, static_cast<char16_t>(separator));
}

float PartAt(const std::vector<std::string>& parts, std::size_t index)
{
    // Turns a missing part into an exception that Wrapped can catch; indexing the vector past its
    // end would be undefined behaviour instead.
    if (index >= parts.size()) {
        throw base::IndexOutOfRangeException();
    }
    return base::ParseSingle(parts[index], Invariant());
}

template <class T, class Read> std::vector<T> ReadItems(std::string_view value, Read read)
{
    std::vector<T> items;
    if (value.empty()) {
        return items;
    }
    for (const std::string& item : Parts(value, Format::ArraySplitFormat)) {
        items.push_back(read(item));
    }
    return items;
}

// Runs read, turning any failure into the vector readers' own message.
template <class Read> auto Wrapped(const char* prefix, std::string_view value, Read read)
{
    // The whole read, splitting included, has to happen inside this try. The caught error's type
    // is dropped and only its text is kept, after the value that failed.
    try {
        return read();
    } catch (const std::exception& error) {
        throw base::FormatException(std::string(prefix) + std::string(value) + "\n" + error.what());
    }
}

} // namespace

int32_t Format::ToInt(std::string_view str)
{
    return str.empty() ? 0 : base::ParseInt32(str, Invariant());
}

float Format::ToFloat(std::string_view str)
{
    return str.empty() ? 0.0f : base::ParseSingle(str, Invariant());
}

bool Format::ToBool(std::string_view value)
{
    return base::ParseBool(value, Invariant());
}

std::vector<std::string> Format::ToStringArray(std::string_view value)
{
    return value.empty() ? std::vector<std::string>() : Parts(value, ArraySplitFormat);
}

std::vector<int32_t> Format::ToIntArray(std::string_view value)
{
    // Items go straight to ParseInt32 and not to ToInt, so the rule for empty text does not carry
    // over: ToInt gives 0 for "", but "1||2" fails here.
    return ReadItems<int32_t>(value, [](const std::string& item) { return base::ParseInt32(item, Invariant()); });
}

std::vector<float> Format::ToFloatArray(std::string_view value)
{
    return ReadItems<float>(value, [](const std::string& item) { return base::ParseSingle(item, Invariant()); });
}

std::vector<bool> Format::ToBoolArray(std::string_view value)
{
    return ReadItems<bool>(value, [](const std::string& item) { return base::ParseBool(item, Invariant()); });
}

engine::Vector2 Format::ToVector2(std::string_view value)
{
    return Wrapped("ParseVector2: Don't convert value to Vector2 value:", value, [value] {
        const std::vector<std::string> parts = Parts(value, ElementSplitFormat);
        return engine::Vector2(PartAt(parts, 0), PartAt(parts, 1));
    });
}

engine::Vector3 Format::ToVector3(std::string_view value)
{
    return Wrapped("ParseVector3: Don't convert value to Vector3 value:", value, [value] {
        const std::vector<std::string> parts = Parts(value, ElementSplitFormat);
        return engine::Vector3(PartAt(parts, 0), PartAt(parts, 1), PartAt(parts, 2));
    });
}

engine::Color Format::ToColor(std::string_view value)
{
    return Wrapped("ParseColor: Don't convert value to Color value:", value, [value] {
        const std::vector<std::string> parts = Parts(value, ElementSplitFormat);
        // The number of parts decides, not their content: "1,0,0" has three and gets alpha 1,
        // while "1,0,0," has a fourth, empty part that fails to parse.
        const float alpha = parts.size() > 3 ? PartAt(parts, 3) : 1.0f;
        return engine::Color(PartAt(parts, 0), PartAt(parts, 1), PartAt(parts, 2), alpha);
    });
}

std::vector<engine::Vector2> Format::ToVector2Array(std::string_view value)
{
    // Each item is wrapped on its own, so the error for "1,2|3" quotes only "3", not the whole
    // cell.
    return ReadItems<engine::Vector2>(value, [](const std::string& item) { return ToVector2(item); });
}

std::vector<engine::Vector3> Format::ToVector3Array(std::string_view value)
{
    return ReadItems<engine::Vector3>(value, [](const std::string& item) { return ToVector3(item); });
}

std::string Format::FloatText(float value)
{
    return base::ToString(value, Invariant());
}

std::string Format::ToSaveString(engine::Vector2 value)
{
    return FloatText(value.x) + ElementSplitFormat + FloatText(value.y);
}

std::string Format::ToSaveString(engine::Vector3 value)
{
    return FloatText(value.x) + ElementSplitFormat + FloatText(value.y) + ElementSplitFormat + FloatText(value.z);
}

std::string Format::ToSaveString(engine::Color value)
{
    return FloatText(value.r) + ElementSplitFormat + FloatText(value.g) + ElementSplitFormat + FloatText(value.b) +
           ElementSplitFormat + FloatText(value.a);
}

std::string Format::ToSaveString(std::span<const std::string> value)
{
    // The separator is a single char without a terminator, so the view needs its length of 1
    // spelled out. Items are joined unescaped and must not contain '|' if they are to read back
    // the same.
    return base::Text::Join(std::string_view(&ArraySplitFormat, 1), value);
}

} // namespace QX::Vantel
