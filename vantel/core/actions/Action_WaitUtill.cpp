/*
 * Awaits the predicate turning true; an empty one throws before the wait begins, which fails the
 * run.
 */
#include "vantel/core/actions/Action_WaitUtill.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace QX::Vantel {

tasks::Task<void> Action_WaitUtill::InternalExecuteAsync()
{
    if (!Predicate)
        throw base::ArgumentNullException("Predicate");
    co_await tasks::WaitUntil(Predicate);
}

} // namespace QX::Vantel
