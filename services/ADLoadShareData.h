#pragma once
// A copy of a loader's mode state, for handing it from one strategy to another.

#include "services/AutoAdLoadingMode.h"

namespace Harbinet {

struct ADLoadShareData
{
    AutoAdLoadingMode currentAutoLoadAdsMode = AutoAdLoadingMode::None;
    bool isUpdatingAutoLoadMode = false;
};

} // namespace Harbinet
