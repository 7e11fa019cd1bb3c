#pragma once
// Named parameters as the SDKs take them: in the caller's order, a value possibly missing (null).

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

using SdkParams = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The parameters as one JSON object in their order, a missing value as null.
inline nlohmann::ordered_json ToJson(const SdkParams& params)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [name, value] : params) {
        json[name] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    }
    return json;
}

} // namespace sdk
