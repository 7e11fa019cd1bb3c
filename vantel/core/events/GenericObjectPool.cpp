/*
 * Holds the one map of spares that the pool's templates share, built on first use.
 */
#include "vantel/core/events/GenericObjectPool.h"

namespace QX::Vantel {

std::unordered_map<std::type_index, std::vector<std::shared_ptr<void>>>& GenericObjectPool::Pool()
{
    static std::unordered_map<std::type_index, std::vector<std::shared_ptr<void>>> s_genericPool;
    return s_genericPool;
}

} // namespace QX::Vantel
