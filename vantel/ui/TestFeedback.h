#pragma once
// A step for trying a player out: each play logs a line with the local date and time.

#include "vantel/ui/Feedback.h"

namespace QX::Vantel::Runtime::Feedbacks {

class TestFeedback : public Feedback
{
public:
    TestFeedback() = default;

    static void RegisterType(engine::TypeRegistry& registry);

    float TestFeedbackparam = 0.0f;

protected:
    [[nodiscard]] tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) override;
};

} // namespace QX::Vantel::Runtime::Feedbacks
