#pragma once

#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

#include <optional>
#include <string>

namespace QX::Vantel {

class IActionHandle;

// One small awaitable step.
class IAction
{
public:
    virtual ~IAction() = default;

    // The handle that owns the action; null when none does.
    virtual IActionHandle* Owner() const = 0;
    // The identifier of the latest run; none before the first run.
    virtual const std::optional<std::string>& ID() const = 0;
    virtual bool IsRunning() const = 0;
    // Whether Cancel() reaches the run's cancellation source.
    virtual bool Cancellable() const = 0;
    // Runs the step; the task ends with the run.
    [[nodiscard]] virtual tasks::Task<void> ExecuteAsync() = 0;
    // Keeps cts as the run's cancellation source, then runs the step.
    [[nodiscard]] virtual tasks::Task<void> ExecuteAsync(tasks::CancellationTokenSource cts) = 0;
    virtual void Cancel() = 0;
};

} // namespace QX::Vantel
