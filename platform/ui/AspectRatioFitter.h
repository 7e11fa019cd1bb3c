#pragma once

#include "platform/ui/DrivenRectTransformTracker.h"
#include "platform/ui/ILayoutSelfController.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

// Keeps its own rectangle at aspectRatio (width over height): the width follows the height, the height
// follows the width, or the rectangle fits inside (FitInParent) or covers (EnvelopeParent) the parent's,
// centred on it. It refits whenever its rectangle or a setting changes.
class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController
{
public:
    enum class AspectMode
    {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4
    };

    AspectRatioFitter() = default;

    AspectMode aspectMode() const noexcept { return m_aspectMode; }
    void SetAspectMode(AspectMode value);
    float aspectRatio() const noexcept { return m_aspectRatio; }
    void SetAspectRatio(float value);

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

private:
    void UpdateRect();

    AspectMode m_aspectMode = AspectMode::None;
    float m_aspectRatio = 1.0f;
    bool m_updating = false;
    DrivenRectTransformTracker m_tracker;
};

} // namespace ui
