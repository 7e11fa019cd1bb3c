#pragma once

namespace QX::Vantel::ILRSolution {

// Something that holds resources until it is disposed.
class IDisposable
{
public:
    virtual ~IDisposable() = default;

    virtual void Dispose() = 0;
};

} // namespace QX::Vantel::ILRSolution
