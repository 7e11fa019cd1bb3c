/*
 * Stores geometry in plain vectors and checks it at the setters, so that later steps can index
 * without testing again. List getters and setters pass CheckReadable, directly or through Read and
 * CheckLength, and a refused call logs an error and changes nothing. SetVertices comes first when
 * a mesh is built, because the other per-vertex lists are measured against its length and triangle
 * indices against its range. SetTriangles then fills a sub-mesh and can refresh the bounds, and
 * RecalculateNormals works from both. After UploadMeshData(true) the checked calls refuse.
 */
#include "platform/graphics/Mesh.h"

#include "platform/engine/Debug.h"
#include "platform/engine/ObjectTable.h"

#include <algorithm>

namespace engine {

Mesh::Mesh(std::string name) : Object(std::move(name)) {}

Mesh* Mesh::Create(std::string name)
{
    auto* mesh = new Mesh(std::move(name));
    ObjectTable::Instance().Adopt(*mesh);
    return mesh;
}

Mesh* Mesh::Instantiate(const Mesh* original)
{
    // A destroyed original is treated like null.
    if (original == nullptr || !original->IsAlive()) {
        return nullptr;
    }
    Mesh* copy = Create(original->name() + "(Clone)");
    // The fields are copied directly rather than through the getters, which would give empty lists
    // for an original that is no longer readable. A new list member must be added here too, or
    // clones will lack it.
    copy->m_vertices = original->m_vertices;
    copy->m_normals = original->m_normals;
    copy->m_tangents = original->m_tangents;
    copy->m_uv = original->m_uv;
    copy->m_uv2 = original->m_uv2;
    copy->m_colors = original->m_colors;
    copy->m_boneWeights = original->m_boneWeights;
    copy->m_bindposes = original->m_bindposes;
    copy->m_subMeshes = original->m_subMeshes;
    copy->m_bounds = original->m_bounds;
    // The copy inherits the flag, so a clone of an unreadable mesh is unreadable as well.
    copy->m_readable = original->m_readable;
    return copy;
}

bool Mesh::CheckReadable() const
{
    if (!m_readable) {
        Debug::LogError("Not allowed to access the data of mesh '" + name() + "': it is no longer readable.");
        return false;
    }
    return true;
}

// An empty span passes whatever the vertex count, which is how a caller removes an optional list.
// With 4 vertices, spans of 0 or 4 values are accepted and 3 or 5 are refused.
template <class T> bool Mesh::CheckLength(std::span<const T> values, const char* what) const
{
    if (!CheckReadable()) {
        return false;
    }
    if (!values.empty() && values.size() != m_vertices.size()) {
        Debug::LogError(std::string("Mesh.") + what +
                        " is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.");
        return false;
    }
    return true;
}

template <class T> std::vector<T> Mesh::Read(const std::vector<T>& values) const
{
    return CheckReadable() ? values : std::vector<T>{};
}

std::vector<Vector3> Mesh::vertices() const
{
    return Read(m_vertices);
}

// All checks come before the first change, so a refused call leaves every list as it was. The
// bounds are not touched here; they stay as they were until something recalculates or sets them.
void Mesh::SetVertices(std::span<const Vector3> vertices)
{
    if (!CheckReadable()) {
        return;
    }
    for (const auto& indices : m_subMeshes) {
        for (int32_t index : indices) {
            // Indices are tested against the new count, not the old one: an index of 5 needs at
            // least 6 vertices. To replace the geometry with a smaller one, call Clear first,
            // which drops the indices.
            if (static_cast<std::size_t>(index) >= vertices.size()) {
                Debug::LogError("Mesh.vertices is too small. The supplied vertex array has less vertices than are "
                                "referenced by the triangles array.");
                return;
            }
        }
    }
    const std::size_t count = vertices.size();
    m_vertices.assign(vertices.begin(), vertices.end());
    // Empty lists stay empty, since empty means the attribute is absent. A filled list of 4
    // becomes 6 long when 6 vertices are set, its last two entries being default values, which
    // keeps every list as long as the vertices.
    auto fit = [count](auto& list) {
        if (!list.empty()) {
            list.resize(count);
        }
    };
    fit(m_normals);
    fit(m_tangents);
    fit(m_uv);
    fit(m_uv2);
    fit(m_colors);
    fit(m_boneWeights);
}

std::vector<Vector3> Mesh::normals() const
{
    return Read(m_normals);
}

void Mesh::SetNormals(std::span<const Vector3> normals)
{
    if (CheckLength(normals, "normals")) {
        m_normals.assign(normals.begin(), normals.end());
    }
}

std::vector<Vector4> Mesh::tangents() const
{
    return Read(m_tangents);
}

void Mesh::SetTangents(std::span<const Vector4> tangents)
{
    if (CheckLength(tangents, "tangents")) {
        m_tangents.assign(tangents.begin(), tangents.end());
    }
}

std::vector<Vector2> Mesh::uv() const
{
    return Read(m_uv);
}

void Mesh::SetUVs(std::span<const Vector2> uv)
{
    if (CheckLength(uv, "uv")) {
        m_uv.assign(uv.begin(), uv.end());
    }
}

std::vector<Vector2> Mesh::uv2() const
{
    return Read(m_uv2);
}

void Mesh::SetUV2s(std::span<const Vector2> uv)
{
    if (CheckLength(uv, "uv2")) {
        m_uv2.assign(uv.begin(), uv.end());
    }
}

std::vector<Color> Mesh::colors() const
{
    return Read(m_colors);
}

void Mesh::SetColors(std::span<const Color> colors)
{
    if (CheckLength(colors, "colors")) {
        m_colors.assign(colors.begin(), colors.end());
    }
}

// Converts on each call, since the colours are stored only as Color.
std::vector<Color32> Mesh::colors32() const
{
    std::vector<Color32> colors;
    for (const Color& c : Read(m_colors)) {
        colors.emplace_back(c);
    }
    return colors;
}

void Mesh::SetColors32(std::span<const Color32> colors)
{
    if (CheckLength(colors, "colors32")) {
        m_colors.assign(colors.begin(), colors.end());
    }
}

std::vector<BoneWeight> Mesh::boneWeights() const
{
    return Read(m_boneWeights);
}

void Mesh::SetBoneWeights(std::span<const BoneWeight> weights)
{
    if (CheckLength(weights, "boneWeights")) {
        m_boneWeights.assign(weights.begin(), weights.end());
    }
}

std::vector<Matrix4x4> Mesh::bindposes() const
{
    return Read(m_bindposes);
}

// Bind poses go by bone, not by vertex, so their number is not compared with the vertex count.
void Mesh::SetBindposes(std::span<const Matrix4x4> bindposes)
{
    if (CheckReadable()) {
        m_bindposes.assign(bindposes.begin(), bindposes.end());
    }
}

// Growing adds empty sub-meshes at the end; shrinking discards the last ones with their indices.
// The minimum of 1 keeps sub-mesh 0 present for callers.
void Mesh::SetSubMeshCount(int count)
{
    if (count < 1) {
        Debug::LogError("Mesh.subMeshCount must be at least 1.");
        return;
    }
    m_subMeshes.resize(static_cast<std::size_t>(count));
}

std::vector<int32_t> Mesh::triangles() const
{
    if (!CheckReadable()) {
        return {};
    }
    std::vector<int32_t> all;
    for (const auto& indices : m_subMeshes) {
        all.insert(all.end(), indices.begin(), indices.end());
    }
    return all;
}

// Replaces the whole sub-mesh list, so with three sub-meshes before the call there is one after
// it. The check runs first, so bad indices do not cost the mesh its old triangles.
void Mesh::SetTriangles(std::span<const int32_t> triangles)
{
    if (CheckReadable() && CheckTriangles(triangles)) {
        m_subMeshes.assign(1, std::vector<int32_t>(triangles.begin(), triangles.end()));
        RecalculateBounds();
    }
}

// An empty span passes both tests, which lets a caller empty a sub-mesh.
bool Mesh::CheckTriangles(std::span<const int32_t> triangles) const
{
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.");
        return false;
    }
    const bool inRange = std::all_of(triangles.begin(), triangles.end(), [this](int32_t index) {
        // The sign is tested before the cast. With 4 vertices, indices 0 to 3 pass and both -1 and
        // 4 fail.
        return index >= 0 && static_cast<std::size_t>(index) < m_vertices.size();
    });
    if (!inRange) {
        Debug::LogError("Failed setting triangles. Some indices are referencing out of bounds vertices.");
        return false;
    }
    return true;
}

std::vector<int32_t> Mesh::GetTriangles(int submesh) const
{
    if (!CheckReadable()) {
        return {};
    }
    if (submesh < 0 || submesh >= subMeshCount()) {
        Debug::LogError("Failed getting triangles. Submesh index is out of bounds.");
        return {};
    }
    return m_subMeshes[static_cast<std::size_t>(submesh)];
}

// Changes one existing sub-mesh and leaves the others alone; SetSubMeshCount must have made room
// for it. When filling several sub-meshes, pass false for all but the last call to scan the
// vertices once.
void Mesh::SetTriangles(std::span<const int32_t> triangles, int submesh, bool calculateBounds)
{
    if (!CheckReadable()) {
        return;
    }
    if (submesh < 0 || submesh >= subMeshCount()) {
        Debug::LogError("Failed setting triangles. Submesh index is out of bounds.");
        return;
    }
    if (!CheckTriangles(triangles)) {
        return;
    }
    m_subMeshes[static_cast<std::size_t>(submesh)].assign(triangles.begin(), triangles.end());
    if (calculateBounds) {
        RecalculateBounds();
    }
}

void Mesh::RecalculateBounds()
{
    if (m_vertices.empty()) {
        m_bounds = Bounds();
        return;
    }
    // Both corners start at a real vertex rather than at zero, which would pull the origin into
    // the box. Vertices at x = 5 and x = 7 give a range of 5 to 7, not 0 to 7. Vertices that no
    // triangle uses count too.
    Vector3 lo = m_vertices.front();
    Vector3 hi = lo;
    for (const Vector3& v : m_vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    m_bounds.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals()
{
    if (!CheckReadable()) {
        return;
    }
    std::vector<Vector3> sums(m_vertices.size());
    for (const auto& indices : m_subMeshes) {
        // The setters keep each list a multiple of 3 long and its indices within the vertices, so
        // the three reads and the writes to sums stay in range.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto a = static_cast<std::size_t>(indices[i]);
            const auto b = static_cast<std::size_t>(indices[i + 1]);
            const auto c = static_cast<std::size_t>(indices[i + 2]);
            // The cross product's length is twice the area, so the sum weights by area.
            const Vector3 face = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    // Normalising waits until all sub-meshes are added, so triangles of different sub-meshes that
    // share a vertex are smoothed together. To keep a hard edge, its vertices must be duplicated.
    for (Vector3& n : sums) {
        n = n.normalized();
    }
    m_normals = std::move(sums);
}

void Mesh::Clear(bool keepVertexLayout)
{
    (void)keepVertexLayout; // the layout is implied by which lists are filled
    if (!CheckReadable()) {
        return;
    }
    m_vertices.clear();
    m_normals.clear();
    m_tangents.clear();
    m_uv.clear();
    m_uv2.clear();
    m_colors.clear();
    m_boneWeights.clear();
    // One empty sub-mesh remains, so the sub-mesh count stays at its minimum of 1 and SetTriangles
    // for sub-mesh 0 works straight away.
    m_subMeshes.assign(1, {});
    m_bounds = Bounds();
}

// The flag goes one way: passing false afterwards does not make the mesh readable again.
void Mesh::UploadMeshData(bool markNoLongerReadable)
{
    if (markNoLongerReadable) {
        m_readable = false;
    }
}

} // namespace engine
