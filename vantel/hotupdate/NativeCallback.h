#pragma once

#include "platform/base/Delegate.h"
#include "platform/engine/Object.h"

#include <utility>

namespace QX::Vantel::ILRSolution {

// A native callback handed to a script, which calls it as callback:Invoke(). Native callbacks have no
// script form of their own; this object is one.
class NativeCallback : public engine::Object
{
public:
    explicit NativeCallback(base::Action<> action) : m_action(std::move(action)) {}

    void Invoke() const
    {
        if (m_action) {
            m_action();
        }
    }

private:
    base::Action<> m_action;
};

} // namespace QX::Vantel::ILRSolution
