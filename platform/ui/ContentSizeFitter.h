#pragma once

#include "platform/ui/DrivenRectTransformTracker.h"
#include "platform/ui/ILayoutSelfController.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

// Sizes its own rectangle (through its current anchors) to the minimum or preferred size its object's
// layout elements report, on each axis that is not left unconstrained.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController
{
public:
    enum class FitMode
    {
        Unconstrained = 0,
        MinSize = 1,
        PreferredSize = 2
    };

    ContentSizeFitter() = default;

    FitMode horizontalFit() const noexcept { return m_horizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const noexcept { return m_verticalFit; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();

    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
    DrivenRectTransformTracker m_tracker;
};

} // namespace ui
