/*
 * Registers ModelRotate with the engine as a creatable MonoBehaviour whose only listed field is
 * rotateSpeed.
 */
#include "vantel/ui/ModelRotate.h"

#include "platform/engine/TypeRegistry.h"

void ModelRotate::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ModelRotate>("ModelRotate", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("rotateSpeed", &ModelRotate::rotateSpeed);
}
