#pragma once
// Flies TargetToMove to Destination (or to the fixed coordinates with UsePosition, at z 0): eased on x and y, along a
// 20-point Bezier curve, or eased per axis by keyframe curves. Reset puts it back where initialisation found
// it, after killing the tweens its plays left running.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "vantel/ui/Feedback.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackXYSpeedMove : public Feedback
{
public:
    enum class Modes : int32_t
    {
        UseEase = 0,
        UseBeizerCurve = 1,
        UseCustomCurve = 2,
    };
    enum class ControlModes : int32_t
    {
        ControlPoint = 0,
        Offset = 1,
    };

    FeedbackXYSpeedMove() = default;

    float FeedbackDuration() const override { return Duration; }

    static void RegisterType(engine::TypeRegistry& registry);

    float Duration = 0.5f;
    engine::Ref<engine::Transform> TargetToMove;
    engine::Ref<engine::Transform> Destination;
    bool UsePosition = false;
    float PositionX = 0.0f;
    float PositionY = 0.0f;
    Modes SpeedMode = Modes::UseEase;
    tween::Ease XSpeedEase = tween::Ease::Flash;
    tween::Ease YSpeedEase = tween::Ease::Flash;
    tween::Ease SpeedEase = tween::Ease::Flash;
    ControlModes ControlMode = ControlModes::Offset;
    engine::Vector3 Offset;
    engine::Ref<engine::Transform> Control;
    std::optional<engine::AnimationCurve> AnimationCurveX;
    std::optional<engine::AnimationCurve> AnimationCurveY;

protected:
    void OnInitialization(Feedbacks* owner) override;
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
    void OnResetFeedback() override;

    engine::Vector3 _initPos;
    engine::Vector3 _targetPos;

private:
    std::vector<tween::Tween> m_started;
};

} // namespace QX::Vantel::Runtime::Feedbacks
