/*
 * Registers the three-axis move step with the type registry, so that its target, destination,
 * easing and control settings can be reached by name.
 */
#include "vantel/ui/FeedbackXYZSpeedMove.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackXYZSpeedMove::RegisterType(engine::TypeRegistry& registry)
{
    // The registered names are plain strings, independent of the member pointers beside them. A
    // renamed member therefore keeps its old registered name until the string changes too, and
    // whatever looks a field up by that string depends on it staying the same. PositionZ and
    // ZSpeedEase carry the third axis.
    registry
        .Type<FeedbackXYZSpeedMove>("QX.Vantel.Runtime.Feedbacks.FeedbackXYZSpeedMove", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("Duration", &FeedbackXYZSpeedMove::Duration)
        .Field("TargetToMove", &FeedbackXYZSpeedMove::TargetToMove)
        .Field("Destination", &FeedbackXYZSpeedMove::Destination)
        .Field("UsePosition", &FeedbackXYZSpeedMove::UsePosition)
        .Field("PositionX", &FeedbackXYZSpeedMove::PositionX)
        .Field("PositionY", &FeedbackXYZSpeedMove::PositionY)
        .Field("PositionZ", &FeedbackXYZSpeedMove::PositionZ)
        .Field("SpeedMode", &FeedbackXYZSpeedMove::SpeedMode)
        .Field("XSpeedEase", &FeedbackXYZSpeedMove::XSpeedEase)
        .Field("YSpeedEase", &FeedbackXYZSpeedMove::YSpeedEase)
        .Field("ZSpeedEase", &FeedbackXYZSpeedMove::ZSpeedEase)
        .Field("SpeedEase", &FeedbackXYZSpeedMove::SpeedEase)
        .Field("ControlMode", &FeedbackXYZSpeedMove::ControlMode)
        .Field("Offset", &FeedbackXYZSpeedMove::Offset)
        .Field("Control", &FeedbackXYZSpeedMove::Control);
}

} // namespace QX::Vantel::Runtime::Feedbacks
