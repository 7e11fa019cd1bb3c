#pragma once

#include "vantel/core/actions/ActionBase.h"

#include <functional>

namespace QX::Vantel {

// Waits while mPredicate gives true: tested on each per-frame update from the first one after the start,
// ending at the first false. Without a predicate the run fails.
class Action_WaitforCondition : public ActionBase
{
public:
    Action_WaitforCondition() = default;
    explicit Action_WaitforCondition(std::function<bool()> predicate) : mPredicate(std::move(predicate)) {}

    std::function<bool()> mPredicate;

protected:
    tasks::Task<void> InternalExecuteAsync() override;
};

} // namespace QX::Vantel
