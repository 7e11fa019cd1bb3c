/*
 * Registers the image tint step and its sprite timing enum with the type registry.
 */
#include "vantel/ui/FeedbackPrimaryMask.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackPrimaryMask::RegisterType(engine::TypeRegistry& registry)
{
    registry.Enum<Mode>("QX.Vantel.Runtime.Feedbacks.FeedbackPrimaryMask.Mode", engine::TypeGroup::Framework,
                        {{"Immediately", Mode::Immediately}, {"Later", Mode::Later}});
    // SetColor and SetSprite are data members of the step here, not the image's setters of the
    // same names. The values captured for a reset have no entries, since initialisation reads them
    // from the image itself.
    registry.Type<FeedbackPrimaryMask>("QX.Vantel.Runtime.Feedbacks.FeedbackPrimaryMask", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("TargetToSet", &FeedbackPrimaryMask::TargetToSet)
        .Field("SpriteMode", &FeedbackPrimaryMask::SpriteMode)
        .Field("SetColor", &FeedbackPrimaryMask::SetColor)
        .Field("ChangeSprite", &FeedbackPrimaryMask::ChangeSprite)
        .Field("SetSprite", &FeedbackPrimaryMask::SetSprite)
        .Field("FadeInAndOut", &FeedbackPrimaryMask::FadeInAndOut)
        .Field("TotalTime", &FeedbackPrimaryMask::TotalTime);
}

} // namespace QX::Vantel::Runtime::Feedbacks
