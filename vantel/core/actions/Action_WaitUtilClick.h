#pragma once

#include "vantel/core/actions/ActionBase.h"
#include "vantel/core/actions/ActionNavigationAttribute.h"
#include "vantel/core/actions/IDuration.h"

// Waits for a press: the first frame in which the primary mouse button (a touch on a phone) goes down, or
// until its cancellation source, when it has one, asks to cancel. Checked at once, then once per frame.
// Not cancellable through Cancel(): only a cancel made on the source itself ends it.
class Action_WaitUtilClick : public QX::Vantel::ActionBase, public QX::Vantel::IDuration
{
public:
    static constexpr QX::Vantel::ActionNavigationAttribute kNavigation{"WaitUtilClick"};

    // Unknown: -1.
    float Duration() const override { return -1.0f; }

protected:
    tasks::Task<void> InternalExecuteAsync() override;
};
