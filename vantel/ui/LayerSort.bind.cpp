/*
 * Registers LayerSort with a factory and exposes order as a field under its own name.
 */
#include "vantel/ui/LayerSort.h"

#include "platform/engine/TypeRegistry.h"

void LayerSort::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<LayerSort>("LayerSort", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("order", &LayerSort::order);
}
