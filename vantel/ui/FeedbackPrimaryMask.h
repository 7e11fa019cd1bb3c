#pragma once
// Tints the UI image on a target, at once or fading over TotalTime, and can change its sprite at the
// start or at the end of the fade. The image's sprite and colour at initialisation are what a reset puts
// back. The fade holds while time stands still and always ends on SetColor.

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/graphics/Sprite.h"
#include "vantel/ui/Feedback.h"

#include <cstdint>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackPrimaryMask : public Feedback
{
public:
    enum class Mode : int32_t
    {
        Immediately = 0,
        Later = 1,
    };

    FeedbackPrimaryMask() = default;

    // The fade's length when it fades, else 0.
    float FeedbackDuration() const override { return FadeInAndOut && TotalTime > 0.0f ? TotalTime : 0.0f; }

    static void RegisterType(engine::TypeRegistry& registry);

    engine::Ref<engine::Transform> TargetToSet;
    // When the sprite changes: before the fade or after it.
    Mode SpriteMode = Mode::Immediately;
    engine::Color SetColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool ChangeSprite = false;
    engine::Ref<engine::Sprite> SetSprite;
    bool FadeInAndOut = false;
    // Seconds.
    float TotalTime = 0.0f;

protected:
    void OnInitialization(Feedbacks* owner) override;
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
    void OnResetFeedback() override;

private:
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Sprite> _sprite;
    engine::Color _color;
    float _time = 0.0f;
    engine::Ref<engine::Sprite> _resetSprite;
    engine::Color _resetColor;
};

} // namespace QX::Vantel::Runtime::Feedbacks
