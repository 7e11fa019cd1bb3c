#pragma once
// Lifts widgets above an overlay by giving each its own canvas with an overriding sorting order (and, for
// input, a raycaster), or sends them back by removing those. The included widgets (the target and/or its
// direct children up to the first ignored one) and their canvases are recorded at initialisation; a reset
// gives a widget that had its own canvas its recorded override flag, order and raycaster state back, and
// takes from the others what a play added.

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "vantel/ui/Feedback.h"

#include <cstdint>
#include <vector>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackHighLight : public Feedback
{
public:
    FeedbackHighLight() = default;

    static void RegisterType(engine::TypeRegistry& registry);

    engine::Ref<engine::Transform> TargetToSet;
    // True: bring forward; false: send back.
    bool IsFront = true;
    bool AllowSelf = true;
    bool AllowFirstAllChild = false;
    // The first of the target's children found here ends the list of included children.
    std::vector<engine::Ref<engine::Transform>> IgnoreChildList;
    // The widgets brought forward also take input.
    bool IsNeedInput = false;
    int32_t CanvasIndex = 1;

protected:
    void OnInitialization(Feedbacks* owner) override;
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
    void OnResetFeedback() override;

private:
    void Record(engine::Transform& widget);
    static void BringForward(engine::Transform& widget, bool input, int32_t order);
    static void SendBack(engine::Transform& widget, bool input);

    std::vector<engine::Ref<engine::Transform>> _transforms;
    std::vector<bool> _haveCanvas;
    std::vector<int32_t> _canvasIndex;
    std::vector<bool> _haveGraphic;
    std::vector<bool> _overrideSorting;
    std::vector<engine::Ref<engine::Transform>> _ignoreChildList;
    bool _allowParent = false;
    bool _allowChild = false;
};

} // namespace QX::Vantel::Runtime::Feedbacks
