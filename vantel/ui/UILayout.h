#pragma once

#include "platform/base/Delegate.h"

namespace ui {
class RectTransform;
}

namespace QX::Vantel::UI {

// Lays out a child view once a view group has adopted it; receives the child's rectangle transform.
using UILayout = base::Action<ui::RectTransform*>;

} // namespace QX::Vantel::UI
