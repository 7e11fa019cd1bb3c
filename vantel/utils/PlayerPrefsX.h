#pragma once
// Typed collections kept as one text per key in the preference store. The texts are a storage format that
// later versions must keep reading:
//   arrays and lists   elements joined by "|" (texts: by the separator, a line feed unless given)
//   booleans           "True" / "False"
//   2D integer array   each row's values followed by ",", each row followed by "|":  1,2,3,|4,5,6,|
//   dictionaries       "key,value" entries joined by "|" in enumeration order:        1,10|2,20
// Numbers are written and read in the invariant culture, floats in the general format (7 significant
// digits). A text value holding the separator, or a dictionary text holding "," or "|", does not read back
// whole: the format has no escapes.
//
// Writers return true when the text was stored; an empty collection deletes the key and gives false, and so
// does a failing store (which then keeps what it held). Readers give an empty result for a missing key and
// throw the element parser's FormatException (or OverflowException) for a piece it rejects.

#include "platform/base/OrderedMap.h"
#include "platform/engine/math/Vector3.h"
#include "vantel/utils/Array2D.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QX::Vantel::Utils {

class PlayerPrefsX
{
public:
    PlayerPrefsX() = delete;

    // Readers with defaults: when the key is stored, exactly the reader without defaults (the defaults are
    // ignored, even for a short stored value); otherwise defaultSize elements equal to defaultValue (a
    // negative size throws OverflowException).

    static bool SetIntArray(std::string_view key, std::span<const int32_t> intArray);
    static std::vector<int32_t> GetIntArray(std::string_view key);
    static std::vector<int32_t> GetIntArray(std::string_view key, int32_t defaultValue, int32_t defaultSize);

    static bool SetFloatArray(std::string_view key, std::span<const float> floatArray);
    static std::vector<float> GetFloatArray(std::string_view key);
    static std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int32_t defaultSize);

    // A piece reads as a boolean when it is "True" or "False" in any letter case, white space around.
    static bool SetBoolArray(std::string_view key, const std::vector<bool>& boolArray);
    static std::vector<bool> GetBoolArray(std::string_view key);
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int32_t defaultSize);

    static bool SetStringArray(std::string_view key, char16_t separator, std::span<const std::string> stringArray);
    static bool SetStringArray(std::string_view key, std::span<const std::string> stringArray);
    static std::vector<std::string> GetStringArray(std::string_view key, char16_t separator);
    static std::vector<std::string> GetStringArray(std::string_view key);
    static std::vector<std::string> GetStringArray(std::string_view key, char16_t separator,
                                                   std::string_view defaultValue, int32_t defaultSize);
    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue,
                                                   int32_t defaultSize);

    // Rows: the pieces between bars less the one after the last bar; columns: the first row's values. A row
    // with fewer values than the first throws IndexOutOfRangeException; further values are ignored.
    static bool Set2DIntArray(std::string_view key, const Array2D<int32_t>& intArray);
    static Array2D<int32_t> Get2DIntArray(std::string_view key);
    static Array2D<int32_t> Get2DIntArray(std::string_view key, int32_t defaultValue, int32_t defaultRows,
                                          int32_t defaultColumns);

    // Lists are stored as the matching arrays (text lists with the line feed).
    static bool SetIntList(std::string_view key, const std::vector<int32_t>& intList);
    static bool SetBoolList(std::string_view key, const std::vector<bool>& boolList);
    static bool SetStringList(std::string_view key, const std::vector<std::string>& stringList);
    static std::vector<int32_t> GetIntList(std::string_view key);
    static std::vector<bool> GetBoolList(std::string_view key);
    static std::vector<std::string> GetStringList(std::string_view key);
    static std::vector<int32_t> GetIntList(std::string_view key, int32_t defaultValue, int32_t defaultSize);
    static std::vector<bool> GetBoolList(std::string_view key, bool defaultValue, int32_t defaultSize);
    static std::vector<std::string> GetStringList(std::string_view key, std::string_view defaultValue,
                                                  int32_t defaultSize);

    // Reading skips a piece with fewer than two comma-separated parts and ignores parts after the second;
    // a later entry with the same key replaces an earlier one.
    static bool SetIntDictionary(std::string_view key, const base::OrderedMap<int32_t, int32_t>& dictionary);
    static base::OrderedMap<int32_t, int32_t> GetIntDictionary(std::string_view key);
    static bool SetStringDictionary(std::string_view key, const base::OrderedMap<int32_t, std::string>& dictionary);
    static base::OrderedMap<int32_t, std::string> GetStringDictionary(std::string_view key);

    // Stored as the float array x, y, z; a stored array of fewer than three elements reads as zero.
    static bool SetVector3(std::string_view key, engine::Vector3 vector);
    static engine::Vector3 GetVector3(std::string_view key);
};

} // namespace QX::Vantel::Utils
