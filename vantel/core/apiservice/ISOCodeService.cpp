/*
 * Turns the country service's answer into a stored two-letter code. ProcessData parses the body,
 * picks out "iso_code" and checks it before it stores anything, so a refused answer leaves a code
 * accepted earlier as it was.
 */
#include "vantel/core/apiservice/ISOCodeService.h"

#include "vantel/core/config/APIServiceConfig.h"

#include <nlohmann/json.hpp>

namespace QX::Vantel::APIService {

namespace {

bool IsTwoLetters(const std::string& code)
{
    // Plain ASCII ranges, so the locale plays no part; both cases pass and the case is kept.
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return code.size() == 2 && letter(code[0]) && letter(code[1]);
}

} // namespace

std::string ISOCodeService::Address()
{
    return Config::APIServiceConfig::ServiceUrl(Config::APIServiceConfig::ISOCodeAddress(), kPath);
}

bool ISOCodeService::ProcessData(const std::string& msg)
{
    // A script-wrapped answer does not parse and counts as no answer, like any text that is not an object.
    const nlohmann::json answer = nlohmann::json::parse(msg, nullptr, false);
    if (!answer.is_object()) {
        return false;
    }
    auto it = answer.find("iso_code");
    if (it == answer.end()) {
        return false;
    }
    std::string code;
    if (it->is_string()) {
        code = it->get<std::string>();
    } else if (it->is_number()) {
        // A number goes through the same check as text: 49 becomes "49" and is refused there.
        code = it->dump();
    }
    if (!IsTwoLetters(code)) {
        return false;
    }
    m_ISOCode = code;
    // Raised after the code is stored, so that a handler finds IsAvailable() true and can read
    // ISOCode().
    RaiseOnServiceAvailable();
    return true;
}

} // namespace QX::Vantel::APIService
