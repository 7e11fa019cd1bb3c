/*
 * Ties a component's enable and destroy callbacks to its membership in the frame dispatcher.
 */
#include "vantel/core/BehaviourExtend.h"

#include "vantel/core/BehaviourManager.h"

namespace QX::Vantel {

void BehaviourExtend::OnEnable()
{
    BehaviourManager::Get()->Add(this);
}

void BehaviourExtend::OnDestroy()
{
    BehaviourManager::Get()->Remove(this);
}

} // namespace QX::Vantel
