/*
 * Registers the animation mode enum and then the progress bar component with its six named fields.
 * The handle of the running animation, sizeAnim, is not among them.
 */
#include "vantel/ui/ProgressBar.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void ProgressBar::RegisterType(engine::TypeRegistry& registry)
{
    // Registered names are separate strings, so renaming an enumerator or member in C++ does not
    // change them.
    registry.Enum<AnimationType>("QX.Vantel.UI.ProgressBar.AnimationType", engine::TypeGroup::Framework,
                                 {{"Time", AnimationType::Time}, {"Speed", AnimationType::Speed}});
    registry.Type<ProgressBar>("QX.Vantel.UI.ProgressBar", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("m_value", &ProgressBar::m_value)
        .Field("displayValue", &ProgressBar::displayValue)
        .Field("animateBar", &ProgressBar::animateBar)
        .Field("animationType", &ProgressBar::animationType)
        .Field("animTime", &ProgressBar::animTime)
        .Field("views", &ProgressBar::views);
}

} // namespace QX::Vantel::UI
