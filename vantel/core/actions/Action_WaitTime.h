#pragma once

#include "vantel/core/actions/ActionBase.h"
#include "vantel/core/actions/IDuration.h"

namespace QX::Vantel {

// Waits WaitTime seconds of scaled time, checked on the per-frame update. Cancellable.
class Action_WaitTime : public ActionBase, public IDuration
{
public:
    Action_WaitTime() = default;
    explicit Action_WaitTime(float waitTime) : WaitTime(waitTime) {}

    bool Cancellable() const override { return true; }
    // WaitTime.
    float Duration() const override { return WaitTime; }

    // Seconds; zero or less does not wait.
    float WaitTime = 0.0f;

protected:
    tasks::Task<void> InternalExecuteAsync() override;
};

} // namespace QX::Vantel
