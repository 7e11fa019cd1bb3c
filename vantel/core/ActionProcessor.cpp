/*
 * Defines action execution as a no-op: the action passed in is left untouched.
 */
#include "vantel/core/ActionProcessor.h"

#include "vantel/core/IAction.h"

namespace QX::Vantel {

void ActionProcessor::ExecuteAction(const std::shared_ptr<IAction>&) {}

} // namespace QX::Vantel
