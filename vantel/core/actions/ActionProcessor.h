#pragma once

#include <memory>

namespace QX::Vantel {

class IAction;

// Runs actions; nothing yet.
class ActionProcessor
{
public:
    // Does nothing.
    void ExecuteAction(const std::shared_ptr<IAction>& action);
};

} // namespace QX::Vantel
