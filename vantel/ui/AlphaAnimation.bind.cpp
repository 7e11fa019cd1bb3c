/*
 * Registers the fade with the type registry, together with its two alphas and its length; the view
 * is absent because OnEnable looks it up.
 */
#include "vantel/ui/AlphaAnimation.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void AlphaAnimation::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<AlphaAnimation>("QX.Vantel.UI.AlphaAnimation", engine::TypeGroup::Framework)
        .Base<UIAnimation>()
        .Factory()
        .Field("from", &AlphaAnimation::m_from)
        .Field("to", &AlphaAnimation::m_to)
        .Field("duration", &AlphaAnimation::m_duration);
}

} // namespace QX::Vantel::UI
