/*
 * Reads the backend's reply in one pass: Parse checks the envelope, tests the date through IsDate
 * and hands the list to AdPlayRule::ListFromJson. The first unusable part ends the parse with
 * nothing, so no partly filled reply comes out.
 */
#include "services/AdPlayRuleProto.h"

#include "platform/base/Culture.h"
#include "platform/base/DateTime.h"

#include <nlohmann/json.hpp>

namespace Harbinet {

bool AdPlayRuleProto::IsDate(std::string_view text)
{
    base::DateTime date;
    // The length test refuses 2024-5-1, with its 8 characters, before any parsing.
    return text.size() == 10 && base::DateTime::TryParseExact(text, "yyyy-MM-dd", base::Culture::Invariant(), date);
}

std::optional<AdPlayRuleProto> AdPlayRuleProto::Parse(std::string_view text)
{
    const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
    // Text that is not JSON parses to a discarded value, which fails this test too.
    if (!reply.is_object()) {
        return std::nullopt;
    }
    AdPlayRuleProto proto;
    if (const auto msg = reply.find("msg"); msg != reply.end() && !msg->is_null()) {
        if (!msg->is_string()) {
            return std::nullopt;
        }
        proto.msg = msg->get<std::string>();
    }
    if (const auto code = reply.find("code"); code != reply.end() && !code->is_null()) {
        if (!code->is_number_integer() || code->get<int64_t>() < INT32_MIN || code->get<int64_t>() > INT32_MAX) {
            return std::nullopt;
        }
        proto.code = static_cast<int32_t>(code->get<int64_t>());
    }
    const auto data = reply.find("data");
    if (data == reply.end() || !data->is_object()) {
        return std::nullopt;
    }
    const auto date = data->find("date");
    // The string test must precede get_ref, which throws on another type.
    if (date == data->end() || !date->is_string() || !IsDate(date->get_ref<const std::string&>())) {
        return std::nullopt;
    }
    proto.data.date = date->get<std::string>();
    const auto list = data->find("list");
    if (list == data->end()) {
        return std::nullopt;
    }
    // An empty array passes and gives a reply without rules.
    std::optional<std::vector<AdPlayRule>> rules = AdPlayRule::ListFromJson(*list);
    if (!rules) {
        return std::nullopt;
    }
    proto.data.list = std::move(*rules);
    return proto;
}

} // namespace Harbinet
