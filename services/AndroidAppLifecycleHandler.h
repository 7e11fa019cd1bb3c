#pragma once
// Hands the life-cycle events to the package's Android class through the bridge; nothing is read back. A
// call the bridge refuses is logged.

#include "services/IAppLifecycleHandler.h"

namespace Harbinet {

class AndroidAppLifecycleHandler final : public IAppLifecycleHandler
{
public:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

} // namespace Harbinet
