/*
 * Ends within the call to Play, without touching Mode or the bound animator.
 */
#include "vantel/ui/GenericUIAnimator.h"

namespace QX::Vantel::UI {

UIAnimation* GenericUIAnimator::Play()
{
    RunStartActions();
    RunEndActions();
    return nullptr;
}

} // namespace QX::Vantel::UI
