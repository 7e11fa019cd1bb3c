/*
 * Implements the play call as an immediate throw, so no animation pointer is ever returned.
 */
#include "vantel/ui/DissloveUIAnimation.h"

#include "platform/base/Exceptions.h"

namespace QX::Vantel::UI {

UIAnimation* DissloveUIAnimation::Play()
{
    throw base::NotImplementedException();
}

} // namespace QX::Vantel::UI
