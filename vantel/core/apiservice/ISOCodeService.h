#pragma once

#include "vantel/core/apiservice/AbstractAPIService.h"

#include <string>

namespace QX::Vantel::APIService {

// The country-by-IP service. Its answer is a JSON object whose member "iso_code" is the player's
// two-letter country code; the code is kept in memory only.
class ISOCodeService final : public AbstractAPIService
{
public:
    static constexpr const char* kPath = "/country.js";

    ISOCodeService() = default;

    bool IsAvailable() const override { return !m_ISOCode.empty(); }
    // The country code; empty until an answer was accepted.
    const std::string& ISOCode() const noexcept { return m_ISOCode; }

    // The service's address: the settings' country address followed by kPath.
    static std::string Address();

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    std::string API_URL() const override { return Address(); }
    // Accepts an object whose "iso_code" is two letters (a number counts by its text); anything else,
    // null included, is no answer.
    bool ProcessData(const std::string& msg) override;

private:
    std::string m_ISOCode;
};

} // namespace QX::Vantel::APIService
