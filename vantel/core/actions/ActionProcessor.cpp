/*
 * Accepts an action and ignores it: nothing is run or kept.
 */
#include "vantel/core/actions/ActionProcessor.h"

#include "vantel/core/actions/IAction.h"

namespace QX::Vantel {

void ActionProcessor::ExecuteAction(const std::shared_ptr<IAction>&) {}

} // namespace QX::Vantel
