#pragma once
// Switches an object on or off. Toggle gives the object's own flag its state in the hierarchy (so an
// object under an inactive parent is switched off); inversion flips its own flag.

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "vantel/ui/Feedback.h"

#include <cstdint>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackSetActive : public Feedback
{
public:
    enum class State : int32_t
    {
        Active = 0,
        Inactive = 1,
        Toggle = 2,
        inversion = 3,
    };

    FeedbackSetActive() = default;

    static void RegisterType(engine::TypeRegistry& registry);

    engine::Ref<engine::GameObject> TargetObject;
    State StateToSet = State::Active;

protected:
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
};

} // namespace QX::Vantel::Runtime::Feedbacks
