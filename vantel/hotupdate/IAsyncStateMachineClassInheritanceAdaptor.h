#pragma once

#include "platform/script/CrossBindingAdaptor.h"
#include "vantel/hotupdate/IAsyncStateMachine.h"
#include "vantel/hotupdate/ScriptAdapterBase.h"

#include <memory>
#include <string>

namespace QX::Vantel::ILRSolution {

// Lets script classes be the state machines of asynchronous methods: a class deriving from
// "System.Runtime.CompilerServices.IAsyncStateMachine" passes to native code as an
// IAsyncStateMachineAdaptor.
class IAsyncStateMachineClassInheritanceAdaptor final : public script::CrossBindingAdaptor
{
public:
    static constexpr char kBaseTypeName[] = "System.Runtime.CompilerServices.IAsyncStateMachine";

    // Forwards MoveNext and SetStateMachine(stateMachine) to the script class.
    class IAsyncStateMachineAdaptor final : public ScriptAdapterBase, public IAsyncStateMachine
    {
    public:
        explicit IAsyncStateMachineAdaptor(script::ScriptObject instance);

        void MoveNext() override;
        // The script receives the instance the given adaptor stands for (nil for any other machine).
        void SetStateMachine(std::shared_ptr<IAsyncStateMachine> stateMachine) override;
    };

    const std::string& BaseTypeName() const noexcept override { return m_baseTypeName; }
    std::shared_ptr<script::CrossBindingObject> CreateInstance(script::ScriptDomain& domain,
                                                               const script::ScriptObject& instance) override;

private:
    std::string m_baseTypeName = kBaseTypeName;
};

} // namespace QX::Vantel::ILRSolution
