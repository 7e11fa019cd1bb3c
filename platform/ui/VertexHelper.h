#pragma once
// The mesh a graphic builds while it rebuilds: a list of vertices and a list of triangles (three vertex
// indices each). Graphics fill it in OnPopulateMesh and mesh effects rework it in ModifyMesh; the
// "stream" forms give and take the mesh as plain triangles, three vertices each, in triangle order.

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/ui/UIVertex.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {
class Mesh;
} // namespace engine

namespace ui {

class VertexHelper
{
public:
    VertexHelper() = default;

    void Clear() noexcept
    {
        m_vertices.clear();
        m_indices.clear();
    }
    int currentVertCount() const noexcept { return static_cast<int>(m_vertices.size()); }
    int currentIndexCount() const noexcept { return static_cast<int>(m_indices.size()); }

    void AddVert(const UIVertex& vertex) { m_vertices.push_back(vertex); }
    void AddVert(engine::Vector3 position, engine::Color32 color, engine::Vector4 uv0);
    void AddVert(engine::Vector3 position, engine::Color32 color, engine::Vector2 uv0)
    {
        AddVert(position, color, engine::Vector4(uv0.x, uv0.y, 0.0f, 0.0f));
    }
    // Throws ArgumentOutOfRangeException for an index that names no vertex.
    void AddTriangle(int idx0, int idx1, int idx2);
    // Four corners in order (bottom left, top left, top right, bottom right): triangles (0, 1, 2), (2, 3, 0).
    void AddUIVertexQuad(std::span<const UIVertex> quad);
    // Vertices and triangle indices into them (indices count from the vertices added here).
    void AddUIVertexStream(std::span<const UIVertex> vertices, std::span<const int32_t> indices);
    // Plain triangles, three vertices each.
    void AddUIVertexTriangleStream(std::span<const UIVertex> vertices);

    // The mesh as plain triangles.
    std::vector<UIVertex> GetUIVertexStream() const;
    // Vertex i; throws ArgumentOutOfRangeException for a bad index.
    UIVertex PopulateUIVertex(int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);

    const std::vector<UIVertex>& vertices() const noexcept { return m_vertices; }
    const std::vector<int32_t>& indices() const noexcept { return m_indices; }

    // Writes the mesh into an engine mesh (positions, colours, the first two uv sets, normals, tangents,
    // triangles).
    void FillMesh(engine::Mesh& mesh) const;

private:
    std::vector<UIVertex> m_vertices;
    std::vector<int32_t> m_indices;
};

} // namespace ui
