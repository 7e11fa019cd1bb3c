#include "vantel/ui/Development/DebuggerHelper.h"

namespace QX::Vantel::Runtime::Develop {

void DebuggerHelper::OnGUI()
{
    if (OnDraw) {
        // Copied: the action may replace itself while it runs.
        const base::Action<> draw = OnDraw;
        draw();
    }
}

} // namespace QX::Vantel::Runtime::Develop
