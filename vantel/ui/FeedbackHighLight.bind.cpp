/*
 * Registers the highlight step with the type registry, with the fields that select the widgets and
 * say how to lift them. The recorded canvas states are left out, since they are working data that
 * initialisation rebuilds from the target.
 */
#include "vantel/ui/FeedbackHighLight.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackHighLight::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<FeedbackHighLight>("QX.Vantel.Runtime.Feedbacks.FeedbackHighLight", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("TargetToSet", &FeedbackHighLight::TargetToSet)
        .Field("IsFront", &FeedbackHighLight::IsFront)
        .Field("AllowSelf", &FeedbackHighLight::AllowSelf)
        .Field("AllowFirstAllChild", &FeedbackHighLight::AllowFirstAllChild)
        .Field("IgnoreChildList", &FeedbackHighLight::IgnoreChildList)
        .Field("IsNeedInput", &FeedbackHighLight::IsNeedInput)
        .Field("CanvasIndex", &FeedbackHighLight::CanvasIndex);
}

} // namespace QX::Vantel::Runtime::Feedbacks
