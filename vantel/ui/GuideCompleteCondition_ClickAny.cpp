#include "vantel/ui/GuideCompleteCondition_ClickAny.h"

#include "platform/ui/Input.h"

namespace QX::Vantel::GuideSystem {

bool GuideCompleteCondition_ClickAny::Check()
{
    // Touches drive mouse button 0 as well.
    return ui::Input::GetMouseButton(0);
}

} // namespace QX::Vantel::GuideSystem
