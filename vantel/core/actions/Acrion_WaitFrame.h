#pragma once

#include "vantel/core/actions/ActionBase.h"
#include "vantel/core/actions/IDuration.h"

#include <cstdint>

namespace QX::Vantel {

// Waits FrameToWait frames, counted on the per-frame update.
class Acrion_WaitFrame : public ActionBase, public IDuration
{
public:
    // The current frame's scaled frame time times FrameToWait.
    float Duration() const override;

    int32_t FrameToWait = 0;

protected:
    tasks::Task<void> InternalExecuteAsync() override;
};

} // namespace QX::Vantel
