#pragma once

namespace QX::Vantel::Runtime {

// A disposable condition that can be asked whether it holds.
class ICondition
{
public:
    virtual ~ICondition() = default;

    // Releases the condition; only the first call does anything.
    virtual void Dispose() = 0;
    // Whether the condition holds now.
    virtual bool Check() = 0;
};

} // namespace QX::Vantel::Runtime
