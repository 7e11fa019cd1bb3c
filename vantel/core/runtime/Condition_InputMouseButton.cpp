/*
 * Answers the condition by polling pointer button 0 afresh on each call, keeping no state between
 * calls.
 */
#include "vantel/core/runtime/Condition_InputMouseButton.h"

#include "platform/ui/Input.h"

namespace QX::Vantel::Runtime {

bool Condition_InputMouseButton::Check()
{
    return ui::Input::GetMouseButton(0);
}

} // namespace QX::Vantel::Runtime
