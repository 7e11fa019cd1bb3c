#pragma once
// The A/B client: settles the player's groups once per process and announces them.

#include "platform/base/Event.h"
#include "services/ABTestingDefinition.h"
#include "services/IStartupAnnouncer.h"
#include "services/MiscClientImpl.h"

#include <vector>

namespace Harbinet {

class CustomABTestingClientImpl final : public MiscClientImpl, public IStartupAnnouncer
{
public:
    // The one client of the process, made on first use (which does not start it).
    static CustomABTestingClientImpl& CreateClient();

    bool IsSdkAvail() const override { return true; }
    bool HasAnnounced() const override { return HasFiredABTestingDataEvent; }

    // Raised once per process with the settled groups.
    base::Event<const std::vector<ABTestingDefinition>&> UpdateABTestingData;
    bool HasFiredABTestingDataEvent = false;

protected:
    void InternalInit() override;
};

} // namespace Harbinet
