/*
 * Describes the gradient effect to the type registry: its two enumerations, then the component
 * with its five settings.
 */
#include "vantel/ui/Gradient.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void Gradient::RegisterType(engine::TypeRegistry& registry)
{
    // The UI:: prefix is needed because inside Gradient the plain names GradientMode and
    // GradientDir mean its getters.
    registry.Enum<UI::GradientMode>("QX.Vantel.UI.GradientMode", engine::TypeGroup::Framework,
                                    {{"Global", UI::GradientMode::Global}, {"Local", UI::GradientMode::Local}});
    registry.Enum<UI::GradientDir>("QX.Vantel.UI.GradientDir", engine::TypeGroup::Framework,
                                   {{"Vertical", UI::GradientDir::Vertical},
                                    {"Horizontal", UI::GradientDir::Horizontal},
                                    {"DiagonalLeftToRight", UI::GradientDir::DiagonalLeftToRight},
                                    {"DiagonalRightToLeft", UI::GradientDir::DiagonalRightToLeft}});
    // The fields go by underscore names, not the member names, so stored data has to use those.
    // m_targetGraphic is left out; Awake looks it up.
    registry.Type<Gradient>("QX.Vantel.UI.Gradient", engine::TypeGroup::Framework)
        .Base<ui::BaseMeshEffect>()
        .Factory()
        .Field("_gradientMode", &Gradient::m_gradientMode)
        .Field("_gradientDir", &Gradient::m_gradientDir)
        .Field("_overwriteAllColor", &Gradient::m_overwriteAllColor)
        .Field("_vertex1", &Gradient::m_vertex1)
        .Field("_vertex2", &Gradient::m_vertex2);
}

} // namespace QX::Vantel::UI
