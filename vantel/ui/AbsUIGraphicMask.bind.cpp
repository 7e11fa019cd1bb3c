/*
 * Registers the abstract mask graphic with the engine's type registry, together with three enums
 * from the same namespace. The registry gets each type, enumerator and field under a text name
 * paired with its C++ counterpart.
 */
#include "vantel/ui/AbsUIGraphicMask.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void AbsUIGraphicMask::RegisterType(engine::TypeRegistry& registry)
{
    constexpr auto group = engine::TypeGroup::Framework;
    // The registered name keeps the enum's own spelling, enTriggerEventClassiy, while the field
    // below is registered as triggerEventClassify; a lookup by text needs each exactly as written.
    registry.Enum<enTriggerEventClassiy>("QX.Vantel.UI.enTriggerEventClassiy", group,
                                         {{"DisableAll", enTriggerEventClassiy::DisableAll},
                                          {"MaskDisable", enTriggerEventClassiy::MaskDisable},
                                          {"MaskEnable", enTriggerEventClassiy::MaskEnable},
                                          {"OpenAll", enTriggerEventClassiy::OpenAll}});
    registry.Enum<enGraphicMaskClassify>("QX.Vantel.UI.enGraphicMaskClassify", group,
                                         {{"Scene", enGraphicMaskClassify::Scene},
                                          {"Mask", enGraphicMaskClassify::Mask},
                                          {"ExceptMask", enGraphicMaskClassify::ExceptMask}});
    registry.Enum<enGraphicSpriteFillClassify>("QX.Vantel.UI.enGraphicSpriteFillClassify", group,
                                               {{"SceneRatioFill", enGraphicSpriteFillClassify::SceneRatioFill},
                                                {"MaskAloneFill", enGraphicSpriteFillClassify::MaskAloneFill}});
    // Marked abstract and given no factory, unlike VisualBehavior, so this entry describes the
    // base and its five fields, while instances come from derived classes.
    registry.Type<AbsUIGraphicMask>("QX.Vantel.UI.AbsUIGraphicMask", group)
        .Base<ui::MaskableGraphic>()
        .Abstract()
        .Field("triggerEventClassify", &AbsUIGraphicMask::triggerEventClassify)
        .Field("graphicClassify", &AbsUIGraphicMask::graphicClassify)
        .Field("graphicSpriteFillClassify", &AbsUIGraphicMask::graphicSpriteFillClassify)
        .Field("sprite", &AbsUIGraphicMask::sprite)
        .Field("mGraphicMasks", &AbsUIGraphicMask::mGraphicMasks);
}

} // namespace QX::Vantel::UI
