#pragma once

namespace QX::Vantel {

// The disposable base of the framework's conditions and awaitable actions: disposed once, and then its
// OnDispose hook runs.
class SObject
{
public:
    SObject() = default;
    SObject(const SObject&) = delete;
    SObject& operator=(const SObject&) = delete;
    virtual ~SObject() = default;

    // The first call runs OnDispose; later calls do nothing.
    void Dispose();

protected:
    // The object's own release; called once, by the first Dispose.
    virtual void OnDispose() = 0;

private:
    bool mDisposed = false;
};

} // namespace QX::Vantel
