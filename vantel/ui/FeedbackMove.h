#pragma once
// Moves TargetToMove to Destination's position, straight or along a 20-point Bezier curve, cancelled
// through the step's linked source. Reset puts it back where initialisation found it, after killing the
// tweens its plays left running.

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "vantel/ui/Feedback.h"

#include <cstdint>
#include <vector>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackMove : public Feedback
{
public:
    enum class ControlModes : int32_t
    {
        ControlPoint = 0,
        Offset = 1,
    };

    FeedbackMove() = default;

    float FeedbackDuration() const override { return Duration; }

    static void RegisterType(engine::TypeRegistry& registry);

    tween::Ease SpeedEase = tween::Ease::Flash;
    float Duration = 0.5f;
    bool UseBeizerCurveMode = false;
    ControlModes ControlMode = ControlModes::Offset;
    engine::Vector3 Offset;
    engine::Ref<engine::Transform> Control;
    engine::Ref<engine::Transform> TargetToMove;
    engine::Ref<engine::Transform> Destination;

protected:
    void OnInitialization(Feedbacks* owner) override;
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
    void OnResetFeedback() override;

    engine::Vector3 _initPos;
    tween::Tween pathWween;
    tween::Tween tween;

private:
    std::vector<tween::Tween> m_started;
};

} // namespace QX::Vantel::Runtime::Feedbacks
