#pragma once

#include <memory>

namespace QX::Vantel::ILRSolution {

// The state machine of an asynchronous method: each MoveNext runs it to its next wait or its end.
class IAsyncStateMachine
{
public:
    virtual ~IAsyncStateMachine() = default;

    virtual void MoveNext() = 0;
    // Tells the machine the boxed copy of itself that its builder resumes.
    virtual void SetStateMachine(std::shared_ptr<IAsyncStateMachine> stateMachine) = 0;
};

} // namespace QX::Vantel::ILRSolution
