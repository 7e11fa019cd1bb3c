#pragma once

#include "vantel/core/WindowState.h"

namespace QX::Vantel::UI {

// The argument record of a window state change.
class WindowStateEventArgs
{
public:
    explicit WindowStateEventArgs(WindowState state) noexcept : m_state(state) {}

    WindowState State() const noexcept { return m_state; }

private:
    WindowState m_state;
};

} // namespace QX::Vantel::UI
