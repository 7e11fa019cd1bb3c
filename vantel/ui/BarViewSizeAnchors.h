#pragma once
// Shows a bar's value as the share of its parent that a rectangle fills, by setting the rectangle's
// anchors along one of four directions. It can hide the rectangle while the value is empty, and snap the
// fill to a number of whole steps (halves go to the even step).

#include "platform/engine/Ref.h"
#include "platform/ui/DrivenRectTransformTracker.h"
#include "platform/ui/RectTransform.h"
#include "vantel/ui/ProgressBarView.h"

#include <cstdint>

namespace QX::Vantel::UI {

class BarViewSizeAnchors : public ProgressBarView
{
public:
    enum class FillType : int32_t
    {
        LeftToRight = 0,
        RightToLeft = 1,
        TopToBottom = 2,
        BottomToTop = 3,
    };

    // Also true while the rectangle is hidden for an empty value, so that it can reappear.
    bool CanUpdateView(float currentValue, float targetValue) override;
    void UpdateView(float currentValue, float targetValue) override;

    static void RegisterType(engine::TypeRegistry& registry);

    engine::Ref<ui::RectTransform> rectTrans;
    FillType fillType = FillType::LeftToRight;
    bool hideOnEmpty = true;
    bool useDiscreteSteps = false;
    int32_t numSteps = 10;
    ui::DrivenRectTransformTracker m_Tracker;
    bool isDisplaySizeZero = false;

protected:
    void OnDisable() override;

private:
    void SetSizeAnchors(float start, float end);
};

} // namespace QX::Vantel::UI
