/*
 * Awaits the predicate turning false, the reverse of Action_WaitUtill; an empty one throws before
 * the wait begins.
 */
#include "vantel/core/actions/Action_WaitforCondition.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace QX::Vantel {

tasks::Task<void> Action_WaitforCondition::InternalExecuteAsync()
{
    if (!mPredicate)
        throw base::ArgumentNullException("mPredicate");
    co_await tasks::WaitWhile(mPredicate);
}

} // namespace QX::Vantel
