/*
 * Leaves the graphic's mesh empty whenever it is rebuilt.
 */
#include "vantel/ui/Empty4Raycast.h"

#include "platform/ui/VertexHelper.h"

namespace ui {

void Empty4Raycast::OnPopulateMesh(VertexHelper& vh)
{
    vh.Clear();
}

} // namespace ui
