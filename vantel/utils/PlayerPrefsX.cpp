/*
 * Turns collections into one delimited text per preference key and back. Integer, float and
 * boolean arrays and the dictionaries share the template helpers, which take a parser or formatter
 * for the element; text arrays and 2D arrays build their own layouts. Writers end in Store or
 * DeleteEmpty, which turn standard exceptions into a false result, while readers let parse errors
 * through. List methods forward to the array methods, and vectors are stored as float arrays, so
 * those share a format.
 */
#include "vantel/utils/PlayerPrefsX.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/NumberParse.h"
#include "platform/base/Text.h"
#include "platform/engine/PlayerPrefs.h"

#include <exception>

namespace QX::Vantel::Utils {

namespace {

// Part of the stored format: with another value, text lists already saved would no longer split
// into their elements.
constexpr char16_t kLineFeed = u'\n';
constexpr char16_t kComma = u',';

// Writing and parsing both go through this culture, so a number saved under a system with decimal
// commas still reads under another.
const base::Culture& Storage()
{
    return base::Culture::Invariant();
}

// Stores text under key; false when the store fails.
bool Store(std::string_view key, const std::string& text)
{
    try {
        engine::PlayerPrefs::SetString(key, text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// What every writer does with an empty collection.
bool DeleteEmpty(std::string_view key)
{
    // A failed delete is swallowed, so false does not tell the caller whether the key is gone.
    try {
        engine::PlayerPrefs::DeleteKey(key);
    } catch (const std::exception&) {
    }
    return false;
}

// One UTF-16 unit can take several bytes in UTF-8, for example two for U+00E9, so the separator is
// handled as a string and not as a char.
std::string SeparatorText(char16_t separator)
{
    std::string text;
    base::Text::AppendUtf8(text, separator);
    return text;
}

// Must run before the cast to size_t, which would turn -1 into a huge element count.
int32_t CheckedSize(int32_t size)
{
    if (size < 0)
        throw base::OverflowException();
    return size;
}

// The text stored under key split at the separator, empty pieces kept.
std::vector<std::string> StoredPieces(std::string_view key, std::string_view separator)
{
    return base::Text::Split(engine::PlayerPrefs::GetString(key), separator);
}

// The result is all or nothing: if parse throws on any piece, the elements read so far are lost
// with it. An empty piece, as in "1||2", goes to the parser too.
template <class T, class Parse> std::vector<T> ReadArray(std::string_view key, Parse parse)
{
    std::vector<T> result;
    if (!engine::PlayerPrefs::HasKey(key))
        return result;
    for (const std::string& piece : StoredPieces(key, "|"))
        result.push_back(parse(piece));
    return result;
}

template <class T, class Format> bool WriteArray(std::string_view key, const T& values, Format format)
{
    if (values.empty())
        return DeleteEmpty(key);
    std::string text;
    bool first = true;
    for (const auto& value : values) {
        // The bar goes before each element but the first. A bar at the end would read back as an
        // extra, empty element.
        if (!first)
            text += '|';
        first = false;
        text += format(value);
    }
    return Store(key, text);
}

int32_t ParseInt(std::string_view piece)
{
    return base::ParseInt32(piece, Storage());
}

float ParseFloat(std::string_view piece)
{
    return base::ParseSingle(piece, Storage());
}

bool ParseBool(std::string_view piece)
{
    return base::ParseBool(piece, Storage());
}

template <class V, class ParseValue> base::OrderedMap<int32_t, V> ReadDictionary(std::string_view key, ParseValue parse)
{
    base::OrderedMap<int32_t, V> result;
    if (!engine::PlayerPrefs::HasKey(key))
        return result;
    for (const std::string& piece : StoredPieces(key, "|")) {
        const std::vector<std::string> parts = base::Text::Split(piece, kComma);
        // Only a piece without a comma is passed over. In "1,10|7|2,20" the "7" is dropped and two
        // entries remain, but "x,5" reaches ParseInt and throws.
        if (parts.size() < 2)
            continue;
        result.Set(ParseInt(parts[0]), parse(parts[1]));
    }
    return result;
}

template <class V, class FormatValue>
bool WriteDictionary(std::string_view key, const base::OrderedMap<int32_t, V>& dictionary, FormatValue format)
{
    if (dictionary.Empty())
        return DeleteEmpty(key);
    std::string text;
    for (const auto& [entryKey, value] : dictionary) {
        text += base::ToString(entryKey, Storage());
        text += ',';
        text += format(value);
        text += '|';
    }
    // Removes the bar after the last entry: "1,10|2,20|" becomes "1,10|2,20". The check for an
    // empty dictionary above guarantees there is one to remove.
    text.pop_back();
    return Store(key, text);
}

} // namespace

bool PlayerPrefsX::SetIntArray(std::string_view key, std::span<const int32_t> intArray)
{
    return WriteArray(key, intArray, [](int32_t value) { return base::ToString(value, Storage()); });
}

std::vector<int32_t> PlayerPrefsX::GetIntArray(std::string_view key)
{
    return ReadArray<int32_t>(key, ParseInt);
}

std::vector<int32_t> PlayerPrefsX::GetIntArray(std::string_view key, int32_t defaultValue, int32_t defaultSize)
{
    if (engine::PlayerPrefs::HasKey(key))
        return GetIntArray(key);
    // The size is checked only when the key is missing, so a negative defaultSize goes unnoticed
    // as long as something is stored.
    return std::vector<int32_t>(static_cast<std::size_t>(CheckedSize(defaultSize)), defaultValue);
}

bool PlayerPrefsX::SetFloatArray(std::string_view key, std::span<const float> floatArray)
{
    // Seven digits do not hold every float exactly: one third is written as 0.3333333 and reads
    // back as a neighbouring value.
    return WriteArray(key, floatArray, [](float value) { return base::ToString(value, Storage()); });
}

std::vector<float> PlayerPrefsX::GetFloatArray(std::string_view key)
{
    return ReadArray<float>(key, ParseFloat);
}

std::vector<float> PlayerPrefsX::GetFloatArray(std::string_view key, float defaultValue, int32_t defaultSize)
{
    if (engine::PlayerPrefs::HasKey(key))
        return GetFloatArray(key);
    return std::vector<float>(static_cast<std::size_t>(CheckedSize(defaultSize)), defaultValue);
}

// Takes the vector itself and not a span, because std::vector<bool> packs its elements as bits and
// has no array of bool to view.
bool PlayerPrefsX::SetBoolArray(std::string_view key, const std::vector<bool>& boolArray)
{
    return WriteArray(key, boolArray, [](bool value) { return base::ToString(value); });
}

std::vector<bool> PlayerPrefsX::GetBoolArray(std::string_view key)
{
    return ReadArray<bool>(key, ParseBool);
}

std::vector<bool> PlayerPrefsX::GetBoolArray(std::string_view key, bool defaultValue, int32_t defaultSize)
{
    if (engine::PlayerPrefs::HasKey(key))
        return GetBoolArray(key);
    return std::vector<bool>(static_cast<std::size_t>(CheckedSize(defaultSize)), defaultValue);
}

// The separator is not stored with the text, so the reader has to pass the same one. {"a", "b"}
// written with ";" gives "a;b", which the line feed reader returns as a single element.
bool PlayerPrefsX::SetStringArray(std::string_view key, char16_t separator, std::span<const std::string> stringArray)
{
    if (stringArray.empty())
        return DeleteEmpty(key);
    return Store(key, base::Text::Join(SeparatorText(separator), stringArray));
}

bool PlayerPrefsX::SetStringArray(std::string_view key, std::span<const std::string> stringArray)
{
    return SetStringArray(key, kLineFeed, stringArray);
}

// Pieces come back exactly as stored, with no trimming and no parser that could reject them.
std::vector<std::string> PlayerPrefsX::GetStringArray(std::string_view key, char16_t separator)
{
    if (!engine::PlayerPrefs::HasKey(key))
        return {};
    return StoredPieces(key, SeparatorText(separator));
}

std::vector<std::string> PlayerPrefsX::GetStringArray(std::string_view key)
{
    return GetStringArray(key, kLineFeed);
}

std::vector<std::string> PlayerPrefsX::GetStringArray(std::string_view key, char16_t separator,
                                                      std::string_view defaultValue, int32_t defaultSize)
{
    if (engine::PlayerPrefs::HasKey(key))
        return GetStringArray(key, separator);
    return std::vector<std::string>(static_cast<std::size_t>(CheckedSize(defaultSize)), std::string(defaultValue));
}

std::vector<std::string> PlayerPrefsX::GetStringArray(std::string_view key, std::string_view defaultValue,
                                                      int32_t defaultSize)
{
    return GetStringArray(key, kLineFeed, defaultValue, defaultSize);
}

bool PlayerPrefsX::Set2DIntArray(std::string_view key, const Array2D<int32_t>& intArray)
{
    // An array without elements loses its dimensions: the key is deleted, and the reader then
    // returns a default Array2D.
    if (intArray.Length() == 0)
        return DeleteEmpty(key);
    std::string text;
    for (int32_t row = 0; row < intArray.Rows(); ++row) {
        for (int32_t column = 0; column < intArray.Columns(); ++column) {
            text += base::ToString(intArray(row, column), Storage());
            text += ',';
        }
        // Unlike in the other formats, the closing comma and bar stay in the text. Get2DIntArray
        // relies on them when it takes one off each count.
        text += '|';
    }
    return Store(key, text);
}

Array2D<int32_t> PlayerPrefsX::Get2DIntArray(std::string_view key)
{
    if (!engine::PlayerPrefs::HasKey(key))
        return {};
    const std::vector<std::string> rows = StoredPieces(key, "|");
    // Text after the last bar counts as a piece: "7,8,|9,10,|" splits into three, the last one
    // empty, which makes two rows.
    const auto rowCount = static_cast<int32_t>(rows.size() - 1);
    // The first row alone sets the width: "7,8," splits into "7", "8" and an empty piece, so there
    // are two columns.
    const auto columnCount = static_cast<int32_t>(base::Text::Split(rows[0], kComma).size() - 1);
    Array2D<int32_t> result(rowCount, columnCount);
    for (int32_t row = 0; row < rowCount; ++row) {
        const std::vector<std::string> values = base::Text::Split(rows[static_cast<std::size_t>(row)], kComma);
        for (int32_t column = 0; column < columnCount; ++column) {
            // A row with too few pieces ends the whole read; missing cells are not filled in.
            if (static_cast<std::size_t>(column) >= values.size())
                throw base::IndexOutOfRangeException();
            result(row, column) = ParseInt(values[static_cast<std::size_t>(column)]);
        }
    }
    return result;
}

Array2D<int32_t> PlayerPrefsX::Get2DIntArray(std::string_view key, int32_t defaultValue, int32_t defaultRows,
                                             int32_t defaultColumns)
{
    if (engine::PlayerPrefs::HasKey(key))
        return Get2DIntArray(key);
    // Both dimensions are checked before the array is built, so a negative one throws without
    // allocating.
    return Array2D<int32_t>(CheckedSize(defaultRows), CheckedSize(defaultColumns), defaultValue);
}

bool PlayerPrefsX::SetIntList(std::string_view key, const std::vector<int32_t>& intList)
{
    return SetIntArray(key, intList);
}

bool PlayerPrefsX::SetBoolList(std::string_view key, const std::vector<bool>& boolList)
{
    return SetBoolArray(key, boolList);
}

// Goes to the overload without a separator, as GetStringList does, so the two agree on the line
// feed.
bool PlayerPrefsX::SetStringList(std::string_view key, const std::vector<std::string>& stringList)
{
    return SetStringArray(key, stringList);
}

std::vector<int32_t> PlayerPrefsX::GetIntList(std::string_view key)
{
    return GetIntArray(key);
}

std::vector<bool> PlayerPrefsX::GetBoolList(std::string_view key)
{
    return GetBoolArray(key);
}

std::vector<std::string> PlayerPrefsX::GetStringList(std::string_view key)
{
    return GetStringArray(key);
}

std::vector<int32_t> PlayerPrefsX::GetIntList(std::string_view key, int32_t defaultValue, int32_t defaultSize)
{
    return GetIntArray(key, defaultValue, defaultSize);
}

std::vector<bool> PlayerPrefsX::GetBoolList(std::string_view key, bool defaultValue, int32_t defaultSize)
{
    return GetBoolArray(key, defaultValue, defaultSize);
}

std::vector<std::string> PlayerPrefsX::GetStringList(std::string_view key, std::string_view defaultValue,
                                                     int32_t defaultSize)
{
    return GetStringArray(key, defaultValue, defaultSize);
}

bool PlayerPrefsX::SetIntDictionary(std::string_view key, const base::OrderedMap<int32_t, int32_t>& dictionary)
{
    return WriteDictionary(key, dictionary, [](int32_t value) { return base::ToString(value, Storage()); });
}

base::OrderedMap<int32_t, int32_t> PlayerPrefsX::GetIntDictionary(std::string_view key)
{
    return ReadDictionary<int32_t>(key, ParseInt);
}

bool PlayerPrefsX::SetStringDictionary(std::string_view key, const base::OrderedMap<int32_t, std::string>& dictionary)
{
    // The written return type matters: without it the lambda would return a copy of each string.
    return WriteDictionary(key, dictionary, [](const std::string& value) -> const std::string& { return value; });
}

base::OrderedMap<int32_t, std::string> PlayerPrefsX::GetStringDictionary(std::string_view key)
{
    // Only the key is parsed as a number; the text after the comma is taken as it stands, spaces
    // included.
    return ReadDictionary<std::string>(key, [](const std::string& part) { return part; });
}

// (1, 2.5, 3) is stored as "1|2.5|3". There are always three values, so the key is never deleted
// here and false means the store failed.
bool PlayerPrefsX::SetVector3(std::string_view key, engine::Vector3 vector)
{
    const float values[] = {vector.x, vector.y, vector.z};
    return SetFloatArray(key, values);
}

engine::Vector3 PlayerPrefsX::GetVector3(std::string_view key)
{
    const std::vector<float> values = GetFloatArray(key);
    // Covers a missing key as well, since GetFloatArray then returns an empty vector. The caller
    // cannot tell that from a stored zero vector. Elements after the third are ignored.
    if (values.size() < 3)
        return engine::Vector3::zero();
    return {values[0], values[1], values[2]};
}

} // namespace QX::Vantel::Utils
