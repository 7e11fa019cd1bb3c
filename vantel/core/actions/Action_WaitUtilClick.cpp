/*
 * Lets a per-frame observer set a flag on a press, while the coroutine checks that flag and the
 * cancellation source once a frame.
 */
#include "vantel/core/actions/Action_WaitUtilClick.h"

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Input.h"

#include <cstdint>
#include <optional>

namespace {

// Ends the press observer however the wait ends, the frame being destroyed included.
struct ObserverGuard
{
    rx::Disposable observer;
    ~ObserverGuard() { observer.Dispose(); }
};

} // namespace

tasks::Task<void> Action_WaitUtilClick::InternalExecuteAsync()
{
    // The observer holds a reference to this flag. It must stay declared before the guard, which
    // is then destroyed first and ends the observer.
    bool clicked = false;
    auto watch = [&clicked](int64_t) {
        if (ui::Input::GetMouseButtonDown(0))
            clicked = true;
    };
    ObserverGuard guard{rx::EveryUpdate().Subscribe(watch)};
    // Copied once: a source given to the action later is not seen by this wait.
    const std::optional<tasks::CancellationTokenSource> source = Cts();
    while (!clicked && !(source && source->IsCancellationRequested()))
        co_await tasks::NextFrame();
}
