/*
 * Builds a mesh from a vertex list and an index list, and hands it on as a plain vertex stream or
 * an engine mesh. The adding methods append, so indices that count from a new batch are shifted by
 * the number of vertices before it. Indices from callers are checked before anything is changed;
 * GetUIVertexStream relies on this and reads m_vertices without a check of its own.
 */
#include "platform/ui/VertexHelper.h"

#include "platform/base/Exceptions.h"
#include "platform/graphics/Mesh.h"

#include <string>

namespace ui {

namespace {

// The caller chooses the count: the whole mesh or just a new batch. With a count of 4, 0 to 3 pass
// while -1 and 4 throw.
void CheckIndex(int i, int count)
{
    if (i < 0 || i >= count) {
        throw base::ArgumentOutOfRangeException("index", std::to_string(i) + " names no vertex.");
    }
}

} // namespace

void VertexHelper::AddVert(engine::Vector3 position, engine::Color32 color, engine::Vector4 uv0)
{
    // The normal, the tangent and the other three uv sets keep the defaults of UIVertex.
    UIVertex vertex;
    vertex.position = position;
    vertex.color = color;
    vertex.uv0 = uv0;
    m_vertices.push_back(vertex);
}

void VertexHelper::AddTriangle(int idx0, int idx1, int idx2)
{
    // All three are checked before the insert, so a bad index leaves no partial triangle behind.
    for (int i : {idx0, idx1, idx2}) {
        CheckIndex(i, currentVertCount());
    }
    m_indices.insert(m_indices.end(), {idx0, idx1, idx2});
}

void VertexHelper::AddUIVertexQuad(std::span<const UIVertex> quad)
{
    if (quad.size() != 4) {
        throw base::ArgumentException("A quad has four vertices.", "quad");
    }
    const int start = currentVertCount();
    m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
    // On a helper that already holds 4 vertices, the triangles become (4, 5, 6) and (6, 7, 4).
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(std::span<const UIVertex> vertices, std::span<const int32_t> indices)
{
    const int start = currentVertCount();
    const int count = static_cast<int>(vertices.size());
    for (int32_t index : indices) {
        // Tested against the new batch alone; with 4 vertices already present, a valid index 2 is
        // stored below as 6.
        CheckIndex(index, count);
    }
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (int32_t index : indices) {
        m_indices.push_back(start + index);
    }
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> vertices)
{
    const int start = currentVertCount();
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    // Rounds down to whole triangles: 8 vertices give 6 indices, and the last two vertices are
    // stored but belong to no triangle.
    const int whole = static_cast<int>(vertices.size()) / 3 * 3;
    for (int i = 0; i < whole; ++i) {
        m_indices.push_back(start + i);
    }
}

std::vector<UIVertex> VertexHelper::GetUIVertexStream() const
{
    std::vector<UIVertex> stream;
    // One vertex per index, so shared corners are repeated: a quad's 4 vertices come out as 6.
    stream.reserve(m_indices.size());
    for (int32_t index : m_indices) {
        stream.push_back(m_vertices[static_cast<std::size_t>(index)]);
    }
    return stream;
}

UIVertex VertexHelper::PopulateUIVertex(int i) const
{
    CheckIndex(i, currentVertCount());
    return m_vertices[static_cast<std::size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i)
{
    CheckIndex(i, currentVertCount());
    m_vertices[static_cast<std::size_t>(i)] = vertex;
}

void VertexHelper::FillMesh(engine::Mesh& mesh) const
{
    // Entry i of each list describes vertex i, the numbering m_indices uses.
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Color32> colors;
    std::vector<engine::Vector2> uv0;
    std::vector<engine::Vector2> uv1;
    for (const UIVertex& v : m_vertices) {
        positions.push_back(v.position);
        normals.push_back(v.normal);
        tangents.push_back(v.tangent);
        colors.push_back(v.color);
        // Only x and y of the first two uv sets reach the mesh; uv2 and uv3 are not passed on.
        uv0.emplace_back(v.uv0.x, v.uv0.y);
        uv1.emplace_back(v.uv1.x, v.uv1.y);
    }
    mesh.Clear();
    mesh.SetVertices(positions);
    mesh.SetNormals(normals);
    mesh.SetTangents(tangents);
    mesh.SetColors32(colors);
    mesh.SetUVs(uv0);
    mesh.SetUV2s(uv1);
    mesh.SetTriangles(m_indices);
}

} // namespace ui
