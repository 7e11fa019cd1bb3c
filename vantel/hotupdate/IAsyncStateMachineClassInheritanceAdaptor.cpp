/*
 * Lets native code drive a script class as an asynchronous state machine. CreateInstance wraps the
 * script instance in an adaptor, and the adaptor forwards both interface methods through the
 * inherited Call. MoveNext drops the script's result, as the interface returns nothing.
 */
#include "vantel/hotupdate/IAsyncStateMachineClassInheritanceAdaptor.h"

#include <utility>

namespace QX::Vantel::ILRSolution {

namespace {

enum Slot : std::size_t
{
    kMoveNext,
    kSetStateMachine,
    kSlotCount
};

} // namespace

IAsyncStateMachineClassInheritanceAdaptor::IAsyncStateMachineAdaptor::IAsyncStateMachineAdaptor(
    script::ScriptObject instance)
    : ScriptAdapterBase(std::move(instance), kSlotCount)
{
}

void IAsyncStateMachineClassInheritanceAdaptor::IAsyncStateMachineAdaptor::MoveNext()
{
    Call(kMoveNext, "MoveNext");
}

void IAsyncStateMachineClassInheritanceAdaptor::IAsyncStateMachineAdaptor::SetStateMachine(
    std::shared_ptr<IAsyncStateMachine> stateMachine)
{
    script::ScriptValue machine;
    // The script cannot use a native pointer, so the adaptor is unwrapped to its script instance.
    // A null pointer also fails the cast and leaves machine as nil.
    if (const auto* adaptor = dynamic_cast<const script::CrossBindingObject*>(stateMachine.get())) {
        machine = script::ScriptValue(adaptor->instance());
    }
    const script::ScriptValue args[] = {machine};
    Call(kSetStateMachine, "SetStateMachine", args);
}

std::shared_ptr<script::CrossBindingObject>
IAsyncStateMachineClassInheritanceAdaptor::CreateInstance(script::ScriptDomain&, const script::ScriptObject& instance)
{
    return std::make_shared<IAsyncStateMachineAdaptor>(instance);
}

} // namespace QX::Vantel::ILRSolution
