#pragma once
// Readers and writers of single cell values and flat arrays with fixed separators. Table content is authored
// data, so numbers are read and written in the invariant culture whatever the device's language.

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QX::Vantel {

class Format
{
public:
    // Between the items of an array.
    static constexpr char ArraySplitFormat = '|';
    // Between the parts of a 2D vector, a 3D vector or a colour.
    static constexpr char ElementSplitFormat = ',';
    // Between the items of a list of texts.
    static constexpr char ListSplitFormat = '|';

    // The number; 0 for an empty text. Throws FormatException or OverflowException for anything else that
    // does not parse.
    static int32_t ToInt(std::string_view str);
    static float ToFloat(std::string_view str);
    // "True" or "False" in any letter case, blanks around allowed; throws FormatException otherwise.
    static bool ToBool(std::string_view value);

    // The items between '|', empty ones kept; an empty array for an empty text.
    static std::vector<std::string> ToStringArray(std::string_view value);
    // The items between '|' each read as a number or boolean; an empty array for an empty text. An item that
    // does not parse (an empty one too) fails the whole read with the reader's error.
    static std::vector<int32_t> ToIntArray(std::string_view value);
    static std::vector<float> ToFloatArray(std::string_view value);
    static std::vector<bool> ToBoolArray(std::string_view value);

    // The first two, three, or three to four parts between ','; further parts are ignored, and a colour of
    // three parts is opaque. Throws FormatException "ParseVector2: Don't convert value to Vector2 value:"
    // (Vector3, Color likewise), the text, a line break and the underlying error.
    static engine::Vector2 ToVector2(std::string_view value);
    static engine::Vector3 ToVector3(std::string_view value);
    static engine::Color ToColor(std::string_view value);
    // The items between '|', each read as a vector; an empty array for an empty text. Item errors pass on.
    static std::vector<engine::Vector2> ToVector2Array(std::string_view value);
    static std::vector<engine::Vector3> ToVector3Array(std::string_view value);

    // The parts, each a float's general text, joined by ','; a colour always writes four parts.
    static std::string ToSaveString(engine::Vector2 value);
    static std::string ToSaveString(engine::Vector3 value);
    static std::string ToSaveString(engine::Color value);
    // The items joined by '|' (the separator of lists and arrays alike).
    static std::string ToSaveString(std::span<const std::string> value);

    // A float's text as the writers above give it: the general format, invariant culture.
    static std::string FloatText(float value);
};

} // namespace QX::Vantel
