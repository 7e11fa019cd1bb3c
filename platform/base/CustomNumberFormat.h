#pragma once
// Custom numeric formats ("0.##", "#,##0", "0.00E+00", "0.0%", "#,,", "'x'0", "0;(0);zero"), used by the
// ToString overloads of NumberFormat.h once they have turned the value into a DecimalNumber.

#include "platform/base/Culture.h"
#include "platform/base/DecimalNumber.h"

#include <string>
#include <string_view>

namespace base {

// Appends `number` written in the custom format `format`: '0' and '#' digit placeholders, the first '.'
// as the decimal point, ',' for grouping (between placeholders) or scaling by 1000 (right before the
// point), '%' and the per-mille sign scaling by 100 and 1000, "E0"/"e+00"/"E-0" exponents, '\' escapes,
// quoted literals and up to three ';' sections (positive, negative, zero).
void AppendCustomFormat(std::string& out, DecimalNumber number, std::string_view format, const NumberFormatInfo& info);

} // namespace base
