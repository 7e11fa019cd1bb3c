/*
 * Describes the bar tint component to the type registry: its full name, its base ProgressBarView,
 * a factory, and its public data fields, each as a name paired with a member pointer.
 */
#include "vantel/ui/BarViewColor.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void BarViewColor::RegisterType(engine::TypeRegistry& registry)
{
    // flashColor, flashcolorAlpha and currentValue are listed although the component overwrites
    // them as it runs. The coroutine handle and m_flashing get no entry.
    registry.Type<BarViewColor>("QX.Vantel.UI.BarViewColor", engine::TypeGroup::Framework)
        .Base<ProgressBarView>()
        .Factory()
        .Field("graphic", &BarViewColor::graphic)
        .Field("canOverrideColor", &BarViewColor::canOverrideColor)
        .Field("defaultColor", &BarViewColor::defaultColor)
        .Field("useGradient", &BarViewColor::useGradient)
        .Field("barGradient", &BarViewColor::barGradient)
        .Field("flashColor", &BarViewColor::flashColor)
        .Field("flashcolorAlpha", &BarViewColor::flashcolorAlpha)
        .Field("currentValue", &BarViewColor::currentValue)
        .Field("flashOnGain", &BarViewColor::flashOnGain)
        .Field("gainColor", &BarViewColor::gainColor)
        .Field("flashOnLoss", &BarViewColor::flashOnLoss)
        .Field("lossColor", &BarViewColor::lossColor)
        .Field("flashTime", &BarViewColor::flashTime);
}

} // namespace QX::Vantel::UI
