/*
 * Lists the select button's four settings in the type registry under their member names;
 * m_selected is left out, as it only remembers the last press.
 */
#include "vantel/ui/LayoutGroupSelect.h"

#include "platform/engine/TypeRegistry.h"

void LayoutGroupSelect::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<LayoutGroupSelect>("LayoutGroupSelect", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("m_scrollRect", &LayoutGroupSelect::m_scrollRect)
        .Field("m_selectType", &LayoutGroupSelect::m_selectType)
        .Field("m_button", &LayoutGroupSelect::m_button)
        .Field("m_loopSelect", &LayoutGroupSelect::m_loopSelect);
}
