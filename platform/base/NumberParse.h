#pragma once
// Text to numbers with the culture's symbols. Integers: surrounding white space and one leading sign,
// ASCII digits only. Floating values: a sign, digits with group separators in the integer part (ignored,
// so "0,5" reads 5 in en-US), the decimal separator, an exponent, or the NaN and infinity symbols; they
// are rounded correctly to the nearest value of their own type. The Try forms give false and 0 on failure;
// the Parse forms throw FormatException for malformed text and OverflowException for a value out of range.

#include "platform/base/Culture.h"

#include <cstdint>
#include <string_view>

namespace base {

bool TryParseInt32(std::string_view text, std::int32_t& out, const Culture& culture = Culture::Current());
bool TryParseInt64(std::string_view text, std::int64_t& out, const Culture& culture = Culture::Current());
bool TryParseUInt32(std::string_view text, std::uint32_t& out, const Culture& culture = Culture::Current());
bool TryParseUInt64(std::string_view text, std::uint64_t& out, const Culture& culture = Culture::Current());
bool TryParseSingle(std::string_view text, float& out, const Culture& culture = Culture::Current());
bool TryParseDouble(std::string_view text, double& out, const Culture& culture = Culture::Current());
// "True" or "False" in any letter case, surrounded by any white space; the culture does not matter.
bool TryParseBool(std::string_view text, bool& out, const Culture& culture = Culture::Current());

std::int32_t ParseInt32(std::string_view text, const Culture& culture = Culture::Current());
std::int64_t ParseInt64(std::string_view text, const Culture& culture = Culture::Current());
std::uint32_t ParseUInt32(std::string_view text, const Culture& culture = Culture::Current());
std::uint64_t ParseUInt64(std::string_view text, const Culture& culture = Culture::Current());
float ParseSingle(std::string_view text, const Culture& culture = Culture::Current());
double ParseDouble(std::string_view text, const Culture& culture = Culture::Current());
// Throws FormatException "String '<text>' was not recognized as a valid Boolean." on anything else.
bool ParseBool(std::string_view text, const Culture& culture = Culture::Current());

} // namespace base
