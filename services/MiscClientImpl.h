#pragma once
// A client of the miscellaneous module: made once by its accessor on Misc, started once by Init when its
// SDK is available.

namespace Harbinet {

class MiscClientImpl
{
public:
    virtual ~MiscClientImpl() = default;

    virtual bool IsInitialized() const { return mIsInitialized; }
    // Starts the client (InternalInit) when its SDK is available and it has not started.
    virtual void Init();
    virtual bool IsSdkAvail() const = 0;

protected:
    // Starts the SDK; sets mIsInitialized once it has.
    virtual void InternalInit() = 0;

    bool mIsInitialized = false;
};

} // namespace Harbinet
