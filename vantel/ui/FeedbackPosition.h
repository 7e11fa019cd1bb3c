#pragma once
// Places each target at once on its point: a fixed position (UsePosition) or a destination's world
// position. With fewer points than targets the last point serves the rest. IsLocationPosition writes the
// fixed positions as local positions. With AutoResetPosition a reset puts the targets back.

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "vantel/ui/Feedback.h"

#include <vector>

namespace QX::Vantel::Runtime::Feedbacks {

class FeedbackPosition : public Feedback
{
public:
    FeedbackPosition() = default;

    // Aims the step at destinations: Destination and the working list become exactly these, in order.
    void ResetDestination(std::vector<engine::Ref<engine::Transform>> destinations);

    static void RegisterType(engine::TypeRegistry& registry);

    bool AutoResetPosition = false;
    bool IsLocationPosition = false;
    std::vector<engine::Ref<engine::Transform>> TargetToSet;
    std::vector<engine::Ref<engine::Transform>> Destination;
    bool UsePosition = false;
    std::vector<engine::Vector3> position;

protected:
    void OnInitialization(Feedbacks* owner) override;
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
    void OnResetFeedback() override;

    std::vector<engine::Ref<engine::Transform>> _targetToSet;
    std::vector<engine::Ref<engine::Transform>> _destination;
    std::vector<engine::Vector3> _position;
    std::vector<engine::Vector3> _initPos;
};

} // namespace QX::Vantel::Runtime::Feedbacks
