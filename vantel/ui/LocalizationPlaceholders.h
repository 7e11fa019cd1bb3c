#pragma once

namespace QX::Vantel::Localization {

// The placeholder IDs that texts write between braces ("{Age}").
struct LocalizationPlaceholders
{
    static constexpr const char* _0 = "0";
    static constexpr const char* _1 = "1";
    static constexpr const char* _2 = "2";
    static constexpr const char* Age = "Age";
};

} // namespace QX::Vantel::Localization
