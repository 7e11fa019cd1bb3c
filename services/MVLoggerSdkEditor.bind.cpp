/*
 * Registers the desktop logger component, with its base type and a factory, under a fixed name.
 */
#include "services/MVLoggerSdkEditor.h"

#include "platform/engine/TypeRegistry.h"

namespace MVLogger {

void MVLoggerSdkEditor::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<MVLoggerSdkEditor>("MVLogger.MVLoggerSdkEditor", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory();
}

} // namespace MVLogger
