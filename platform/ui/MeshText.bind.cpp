/*
 * Registers MeshText with a factory and Text as its base, adding no fields.
 */
#include "platform/ui/MeshText.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void MeshText::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<MeshText>("ui.MeshText", engine::TypeGroup::EngineCore).Base<Text>().Factory();
}

} // namespace ui
