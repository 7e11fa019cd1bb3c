/*
 * Registers the grid group under LayoutGroup with a factory and its six settings. Each setting is
 * given as a pointer to the member field, not to its setter, under a name of its own.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void GridLayoutGroup::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<GridLayoutGroup>("ui.GridLayoutGroup", engine::TypeGroup::EngineCore)
        .Base<LayoutGroup>()
        .Factory()
        .Field("startCorner", &GridLayoutGroup::m_startCorner)
        .Field("startAxis", &GridLayoutGroup::m_startAxis)
        .Field("cellSize", &GridLayoutGroup::m_cellSize)
        .Field("spacing", &GridLayoutGroup::m_spacing)
        .Field("constraint", &GridLayoutGroup::m_constraint)
        .Field("constraintCount", &GridLayoutGroup::m_constraintCount);
}

} // namespace ui
