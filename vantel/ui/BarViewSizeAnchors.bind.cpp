/*
 * Describes the anchor-driven bar view to the type registry, together with the enum for its fill
 * direction. The enum's values are paired with their names, and the component gets its base, a
 * factory and its settings.
 */
#include "vantel/ui/BarViewSizeAnchors.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void BarViewSizeAnchors::RegisterType(engine::TypeRegistry& registry)
{
    registry.Enum<FillType>("QX.Vantel.UI.BarViewSizeAnchors.FillType", engine::TypeGroup::Framework,
                            {{"LeftToRight", FillType::LeftToRight},
                             {"RightToLeft", FillType::RightToLeft},
                             {"TopToBottom", FillType::TopToBottom},
                             {"BottomToTop", FillType::BottomToTop}});
    // Only the settings are listed: the tracker and isDisplaySizeZero are public too, but hold
    // running state and get no entry.
    registry.Type<BarViewSizeAnchors>("QX.Vantel.UI.BarViewSizeAnchors", engine::TypeGroup::Framework)
        .Base<ProgressBarView>()
        .Factory()
        .Field("rectTrans", &BarViewSizeAnchors::rectTrans)
        .Field("fillType", &BarViewSizeAnchors::fillType)
        .Field("hideOnEmpty", &BarViewSizeAnchors::hideOnEmpty)
        .Field("useDiscreteSteps", &BarViewSizeAnchors::useDiscreteSteps)
        .Field("numSteps", &BarViewSizeAnchors::numSteps);
}

} // namespace QX::Vantel::UI
