/*
 * Registers the two-axis move step with the type registry, so that its target, destination, easing
 * and control settings can be reached by name.
 */
#include "vantel/ui/FeedbackXYSpeedMove.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackXYSpeedMove::RegisterType(engine::TypeRegistry& registry)
{
    // Each name is a string kept apart from its member pointer: renaming a C++ member leaves the
    // registered name as it was, and a new member stays unknown to the registry until it gets a
    // line here.
    registry.Type<FeedbackXYSpeedMove>("QX.Vantel.Runtime.Feedbacks.FeedbackXYSpeedMove", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("Duration", &FeedbackXYSpeedMove::Duration)
        .Field("TargetToMove", &FeedbackXYSpeedMove::TargetToMove)
        .Field("Destination", &FeedbackXYSpeedMove::Destination)
        .Field("UsePosition", &FeedbackXYSpeedMove::UsePosition)
        .Field("PositionX", &FeedbackXYSpeedMove::PositionX)
        .Field("PositionY", &FeedbackXYSpeedMove::PositionY)
        .Field("SpeedMode", &FeedbackXYSpeedMove::SpeedMode)
        .Field("XSpeedEase", &FeedbackXYSpeedMove::XSpeedEase)
        .Field("YSpeedEase", &FeedbackXYSpeedMove::YSpeedEase)
        .Field("SpeedEase", &FeedbackXYSpeedMove::SpeedEase)
        .Field("ControlMode", &FeedbackXYSpeedMove::ControlMode)
        .Field("Offset", &FeedbackXYSpeedMove::Offset)
        .Field("Control", &FeedbackXYSpeedMove::Control);
}

} // namespace QX::Vantel::Runtime::Feedbacks
