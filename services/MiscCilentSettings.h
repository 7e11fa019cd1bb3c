#pragma once
// What every client of the miscellaneous module has in its settings.

#include "platform/engine/RecordInfo.h"

namespace Harbinet {

class MiscCilentSettings
{
public:
    // Shown by the settings editor; the client starts whatever it says.
    bool Enable() const noexcept { return mEnable; }

    bool mEnable = false;
};

} // namespace Harbinet
