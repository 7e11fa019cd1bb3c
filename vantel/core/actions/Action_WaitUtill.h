#pragma once

#include "vantel/core/actions/ActionBase.h"

#include <functional>

namespace QX::Vantel {

// Waits until Predicate gives true: tested on each per-frame update from the first one after the start.
// Without a predicate the run fails.
class Action_WaitUtill : public ActionBase
{
public:
    // For the factory, which sets Predicate afterwards.
    Action_WaitUtill() = default;
    explicit Action_WaitUtill(std::function<bool()> predicate) : Predicate(std::move(predicate)) {}

    std::function<bool()> Predicate;

protected:
    tasks::Task<void> InternalExecuteAsync() override;
};

} // namespace QX::Vantel
