/*
 * Supplies the service addresses and joins them with a path.
 */
#include "vantel/core/config/APIServiceConfig.h"

namespace QX::Vantel::Config {

std::string APIServiceConfig::WorldTimeAddress()
{
    const APIServiceConfig* config = Instance();
    // The default stands in for a missing asset only; an address left empty in an existing asset
    // is returned empty.
    return config != nullptr ? config->m_WorldTimeServiceAddress : std::string(kDefaultWorldTimeAddress);
}

std::string APIServiceConfig::ISOCodeAddress()
{
    const APIServiceConfig* config = Instance();
    return config != nullptr ? config->m_ISOCodeServiceAddress : std::string(kDefaultISOCodeAddress);
}

std::string APIServiceConfig::ServiceUrl(std::string_view address, std::string_view path)
{
    // "host//" with "/api/ip" gives "host/api/ip"; a path without a leading '/' gets none added.
    while (!address.empty() && address.back() == '/') {
        address.remove_suffix(1);
    }
    return std::string(address) + std::string(path);
}

} // namespace QX::Vantel::Config
