#pragma once
// Geometry: vertex positions with optional per-vertex normals, tangents, texture coordinates, colours and
// bone weights, and triangles as index lists per sub-mesh. Every per-vertex list is either empty or as
// long as the vertex list; setters that break that (or indices past the vertices) log an error and change
// nothing. Getters return copies.

#include "platform/engine/Object.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/graphics/BoneWeight.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class Mesh final : public Object
{
public:
    // A new empty mesh, owned by the engine until Object::Destroy.
    static Mesh* Create(std::string name = "");
    // A new mesh with every list of original, named "<name>(Clone)"; null for null.
    static Mesh* Instantiate(const Mesh* original);

    // False after UploadMeshData(true): the lists then read empty (with an error logged) and cannot be set.
    bool isReadable() const noexcept { return m_readable; }
    int vertexCount() const noexcept { return static_cast<int>(m_vertices.size()); }

    std::vector<Vector3> vertices() const;
    // Other non-empty per-vertex lists are cut or padded to the new count. Fails when triangles refer to
    // vertices past the new count.
    void SetVertices(std::span<const Vector3> vertices);
    std::vector<Vector3> normals() const;
    void SetNormals(std::span<const Vector3> normals);
    std::vector<Vector4> tangents() const;
    void SetTangents(std::span<const Vector4> tangents);
    std::vector<Vector2> uv() const;
    void SetUVs(std::span<const Vector2> uv);
    std::vector<Vector2> uv2() const;
    void SetUV2s(std::span<const Vector2> uv);
    std::vector<Color> colors() const;
    void SetColors(std::span<const Color> colors);
    // The colours as bytes; setting them sets colors.
    std::vector<Color32> colors32() const;
    void SetColors32(std::span<const Color32> colors);
    std::vector<BoneWeight> boneWeights() const;
    void SetBoneWeights(std::span<const BoneWeight> weights);
    // One matrix per bone, from the mesh's space into the bone's space at bind time.
    std::vector<Matrix4x4> bindposes() const;
    void SetBindposes(std::span<const Matrix4x4> bindposes);

    // At least 1 (the count grows or shrinks the sub-mesh list).
    int subMeshCount() const noexcept { return static_cast<int>(m_subMeshes.size()); }
    void SetSubMeshCount(int count);
    // Every sub-mesh's indices one after another.
    std::vector<int32_t> triangles() const;
    // Makes the mesh one sub-mesh with these indices, then recalculates the bounds.
    void SetTriangles(std::span<const int32_t> triangles);
    std::vector<int32_t> GetTriangles(int submesh) const;
    // Needs a multiple of 3 indices, each below vertexCount; calculateBounds recalculates the bounds.
    void SetTriangles(std::span<const int32_t> triangles, int submesh, bool calculateBounds = true);

    Bounds bounds() const noexcept { return m_bounds; }
    void SetBounds(Bounds bounds) noexcept { m_bounds = bounds; }
    // The box around every vertex (the empty box at the origin without vertices).
    void RecalculateBounds();
    // Per vertex, the normalised sum of the normals of the triangles that use it, each weighted by the
    // triangle's area.
    void RecalculateNormals();
    // Empties every list (one empty sub-mesh) and the bounds.
    void Clear(bool keepVertexLayout = true);
    // Hands the data to the drawing side; markNoLongerReadable then drops the lists kept for scripts.
    void UploadMeshData(bool markNoLongerReadable);

    // The type's entry in the registry (see RegisterGraphicsTypes).
    static void RegisterType(TypeRegistry& registry);

private:
    explicit Mesh(std::string name);

    friend class SkinnedMeshRenderer;

    bool CheckReadable() const;
    bool CheckTriangles(std::span<const int32_t> triangles) const;
    template <class T> bool CheckLength(std::span<const T> values, const char* what) const;
    template <class T> std::vector<T> Read(const std::vector<T>& values) const;

    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector4> m_tangents;
    std::vector<Vector2> m_uv;
    std::vector<Vector2> m_uv2;
    std::vector<Color> m_colors;
    std::vector<BoneWeight> m_boneWeights;
    std::vector<Matrix4x4> m_bindposes;
    std::vector<std::vector<int32_t>> m_subMeshes{1};
    Bounds m_bounds;
    bool m_readable = true;
};

} // namespace engine
