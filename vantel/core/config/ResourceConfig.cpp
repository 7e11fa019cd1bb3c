/*
 * Creates the resource provider on demand from the settings.
 */
#include "vantel/core/config/ResourceConfig.h"

#include "vantel/core/resources/AddressablesResourceProvider.h"

namespace QX::Vantel::Config {

const std::shared_ptr<IResourceProvider>& ResourceConfig::ResourceProvider()
{
    // Both settings are passed on only while the pointer is null, so they must be filled in before
    // the first call.
    if (!m_ResourceProvider) {
        m_ResourceProvider =
            std::make_shared<AddressablesResourceProvider>(m_UseTransformFunc, m_RedirectAssetServerUrl);
    }
    return m_ResourceProvider;
}

} // namespace QX::Vantel::Config
