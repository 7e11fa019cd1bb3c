/*
 * Rebuilds a graphic's mesh as four displaced copies followed by the original, since triangles
 * later in the stream draw over earlier ones.
 */
#include "platform/ui/Outline.h"

#include "platform/ui/VertexHelper.h"

namespace ui {

void Outline::ModifyMesh(VertexHelper& vh)
{
    if (!IsActive() || vh.currentVertCount() == 0) {
        return;
    }
    const std::vector<UIVertex> original = vh.GetUIVertexStream();
    std::vector<UIVertex> stream;
    // Four copies plus the original: a quad of 6 stream vertices becomes 30.
    stream.reserve(original.size() * 5);
    const engine::Vector2 d = effectDistance();
    AppendShadow(original, stream, d.x, d.y);
    AppendShadow(original, stream, d.x, -d.y);
    AppendShadow(original, stream, -d.x, d.y);
    AppendShadow(original, stream, -d.x, -d.y);
    stream.insert(stream.end(), original.begin(), original.end());
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

} // namespace ui
