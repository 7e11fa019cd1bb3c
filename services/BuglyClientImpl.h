#pragma once
// The second crash-report client. Its SDK is never available, so it never starts.

#include "services/MiscClientImpl.h"

namespace Harbinet {

class BuglyClientImpl final : public MiscClientImpl
{
public:
    bool IsSdkAvail() const override { return false; }

protected:
    void InternalInit() override {}
};

} // namespace Harbinet
