/*
 * Compares and hashes conditions by m_ID alone, so equal conditions share a hash; one without an
 * ID hashes to 0.
 */
#include "vantel/core/runtime/ConditionBase.h"

#include <functional>

namespace QX::Vantel::Runtime {

bool ConditionBase::Equals(const SObject* other) const
{
    const auto* condition = dynamic_cast<const ConditionBase*>(other);
    return condition != nullptr && condition->m_ID == m_ID;
}

std::size_t ConditionBase::GetHashCode() const
{
    return m_ID ? std::hash<std::string>{}(*m_ID) : 0;
}

} // namespace QX::Vantel::Runtime
