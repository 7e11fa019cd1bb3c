/*
 * Publishes the helper classes to scripts by passing one domain to each class's own Bind; a new
 * script-visible helper needs its call here.
 */
#include "vantel/utils/RegisterTypes.h"

#include "vantel/utils/ArrayUtils.h"
#include "vantel/utils/CryptoUtils.h"
#include "vantel/utils/RandomUtils.h"
#include "vantel/utils/UGUIUtils.h"

namespace QX::Vantel::Utils {

void RegisterTypes(engine::TypeRegistry&) {}

void Bind(script::ScriptDomain& domain)
{
    ArrayUtils::Bind(domain);
    CryptoUtils::Bind(domain);
    RandomUtils::Bind(domain);
    ::UGUIUtils::Bind(domain);
}

} // namespace QX::Vantel::Utils
