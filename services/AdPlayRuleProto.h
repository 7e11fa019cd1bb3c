#pragma once
// The backend's reply to the ad-play rule request: {"msg", "code", "data": {"date": "yyyy-MM-dd", "list": [rules]}},
// date being the server's day.

#include "services/AdPlayRule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Harbinet {

struct AdPlayRuleProto
{
    struct Data
    {
        std::string date;
        // In ascending sort, without the rules whose id is not plausible.
        std::vector<AdPlayRule> list;
    };

    std::string msg;
    int32_t code = 0;
    Data data;

    // The reply read from its text; nothing when it is not JSON, lacks "data" or "data.list", has a member of
    // the wrong type, or when "data.date" is not a "yyyy-MM-dd" date.
    static std::optional<AdPlayRuleProto> Parse(std::string_view text);
    // Whether the text is a "yyyy-MM-dd" date.
    static bool IsDate(std::string_view text);
};

} // namespace Harbinet
