/*
 * Gives views defaults that ignore change starts and colours, so a subclass must supply only
 * UpdateView.
 */
#include "vantel/ui/ProgressBarView.h"

namespace QX::Vantel::UI {

void ProgressBarView::NewChangeStarted(float, float) {}

void ProgressBarView::SetBarColor(engine::Color) {}

bool ProgressBarView::CanUpdateView(float, float)
{
    return isActiveAndEnabled();
}

} // namespace QX::Vantel::UI
