/*
 * Ends its run without awaiting anything; the co_return makes the body a coroutine.
 */
#include "vantel/core/actions/Action_NavMoveTo.h"

tasks::Task<void> Action_NavMoveTo::InternalExecuteAsync()
{
    co_return;
}
