#pragma once
// The crash-report client: starts the crash reporter with the miscellaneous settings' key and notify level,
// then names the device as its user. Without a key it does not start and says so in the log.

#include "services/MiscClientImpl.h"

namespace Harbinet {

class BugsnagClientImpl final : public MiscClientImpl
{
public:
    bool IsSdkAvail() const override { return true; }

protected:
    void InternalInit() override;
};

} // namespace Harbinet
