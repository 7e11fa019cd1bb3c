/*
 * Registers the view base as abstract and without fields, so its entry serves only as a base for
 * concrete views.
 */
#include "vantel/ui/ProgressBarView.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void ProgressBarView::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ProgressBarView>("QX.Vantel.UI.ProgressBarView", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Abstract();
}

} // namespace QX::Vantel::UI
