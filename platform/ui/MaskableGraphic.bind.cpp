/*
 * Registers the maskable graphic with its Graphic base and maskable field, and no factory; its
 * constructor is protected.
 */
#include "platform/ui/MaskableGraphic.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void MaskableGraphic::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<MaskableGraphic>("ui.MaskableGraphic", engine::TypeGroup::EngineCore)
        .Base<Graphic>()
        .Field("maskable", &MaskableGraphic::m_maskable);
}

} // namespace ui
