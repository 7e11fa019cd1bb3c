#pragma once

#include "platform/tasks/CancellationTokenSource.h"

namespace QX::Vantel {

// Something that owns an action and the cancellation source of its runs.
class IActionHandle
{
public:
    virtual ~IActionHandle() = default;

    virtual tasks::CancellationTokenSource Cts() const = 0;
};

} // namespace QX::Vantel
