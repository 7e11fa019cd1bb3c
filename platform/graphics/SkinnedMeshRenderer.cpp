/*
 * Computes the shape of a mesh bent by bones and derives the other results from it. Deform blends
 * the vertices into world space; BakeMesh moves that result into the renderer's space and writes
 * it to a given mesh, while bounds and localBounds only box it. No result is cached, so with a
 * mesh set each of these calls walks all its vertices again and reflects the bones' transforms at
 * that moment.
 */
#include "platform/graphics/SkinnedMeshRenderer.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"

namespace engine {

namespace {

struct Influence
{
    int32_t bone;
    float weight;
};

Bounds BoxAround(const std::vector<Vector3>& points)
{
    if (points.empty()) {
        return Bounds();
    }
    // Starting from the first point keeps the origin out of the box: x values 3 and 5 give 3 to 5,
    // not 0 to 5.
    Vector3 lo = points.front();
    Vector3 hi = lo;
    for (const Vector3& p : points) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds box;
    box.SetMinMax(lo, hi);
    return box;
}

} // namespace

std::vector<Transform*> SkinnedMeshRenderer::bones() const
{
    std::vector<Transform*> list;
    list.reserve(m_bones.size());
    for (const Ref<Transform>& bone : m_bones) {
        // A destroyed bone keeps its slot as null, because mesh weights refer to bones by index.
        list.push_back(bone.get());
    }
    return list;
}

void SkinnedMeshRenderer::SetBones(std::span<Transform* const> bones)
{
    m_bones.assign(bones.begin(), bones.end());
}

SkinnedMeshRenderer::Shape SkinnedMeshRenderer::Deform(const Mesh& mesh) const
{
    const Matrix4x4 own = transform()->localToWorldMatrix();
    // One skinning matrix per bone; a missing bone or bind pose leaves its slot unusable.
    std::vector<Matrix4x4> skin(m_bones.size());
    std::vector<bool> usable(m_bones.size(), false);
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        if (const Transform* bone = m_bones[i].get(); bone != nullptr && i < mesh.m_bindposes.size()) {
            // The bind pose takes a mesh-space vertex into the bone's space, and the bone's matrix
            // takes it on to world space.
            skin[i] = bone->localToWorldMatrix() * mesh.m_bindposes[i];
            usable[i] = true;
        }
    }
    const bool weighted = mesh.m_boneWeights.size() == mesh.m_vertices.size();
    const bool withNormals = mesh.m_normals.size() == mesh.m_vertices.size();
    Shape shape;
    shape.positions.reserve(mesh.m_vertices.size());
    if (withNormals) {
        shape.normals.reserve(mesh.m_vertices.size());
    }
    for (std::size_t v = 0; v < mesh.m_vertices.size(); ++v) {
        const Vector3 vertex = mesh.m_vertices[v];
        const Vector3 normal = withNormals ? mesh.m_normals[v] : Vector3::zero();
        Vector3 position;
        Vector3 direction;
        float total = 0.0f;
        if (weighted) {
            const BoneWeight& w = mesh.m_boneWeights[v];
            const Influence influences[4] = {{w.boneIndex0, w.weight0},
                                             {w.boneIndex1, w.weight1},
                                             {w.boneIndex2, w.weight2},
                                             {w.boneIndex3, w.weight3}};
            for (const Influence& influence : influences) {
                const auto bone = static_cast<std::size_t>(influence.bone);
                // The range tests come before usable[bone], which would otherwise be read out of
                // bounds; a skipped influence adds nothing to total either.
                if (influence.weight <= 0.0f || influence.bone < 0 || bone >= skin.size() || !usable[bone]) {
                    continue;
                }
                position += skin[bone].MultiplyPoint3x4(vertex) * influence.weight;
                direction += skin[bone].MultiplyVector(normal) * influence.weight;
                total += influence.weight;
            }
        }
        if (total > 0.0f) {
            // Dividing by the weight actually used makes up for skipped bones: with 0.5 and 0.25
            // left, the sum is divided by 0.75. The direction needs no such step because it is
            // normalized below.
            position /= total;
        } else {
            position = own.MultiplyPoint3x4(vertex);
            direction = own.MultiplyVector(normal);
        }
        shape.positions.push_back(position);
        if (withNormals) {
            shape.normals.push_back(direction.normalized());
        }
    }
    return shape;
}

void SkinnedMeshRenderer::BakeMesh(Mesh* mesh, bool useScale) const
{
    if (mesh == nullptr) {
        throw base::ArgumentNullException("mesh");
    }
    const Mesh* source = m_sharedMesh.get();
    if (source == nullptr) {
        mesh->Clear();
        return;
    }
    Shape shape = Deform(*source);
    const Transform* t = transform();
    // Without useScale the inverse leaves the object's scale in the vertices: at scale 2, a vertex
    // two world units from the object is baked at distance 2, or at distance 1 with useScale.
    const Matrix4x4 toLocal =
        Matrix4x4::TRS(t->position(), t->rotation(), useScale ? t->lossyScale() : Vector3::one()).inverse();
    for (Vector3& p : shape.positions) {
        p = toLocal.MultiplyPoint3x4(p);
    }
    for (Vector3& n : shape.normals) {
        n = toLocal.MultiplyVector(n).normalized();
    }
    mesh->Clear();
    mesh->m_vertices = std::move(shape.positions);
    mesh->m_normals = std::move(shape.normals);
    mesh->m_tangents = source->m_tangents;
    mesh->m_uv = source->m_uv;
    mesh->m_uv2 = source->m_uv2;
    mesh->m_colors = source->m_colors;
    mesh->m_subMeshes = source->m_subMeshes;
    mesh->RecalculateBounds();
}

Bounds SkinnedMeshRenderer::bounds() const
{
    const Mesh* mesh = m_sharedMesh.get();
    if (mesh == nullptr) {
        return Bounds(transform()->position(), Vector3::zero());
    }
    return BoxAround(Deform(*mesh).positions);
}

Bounds SkinnedMeshRenderer::localBounds() const
{
    const Mesh* mesh = m_sharedMesh.get();
    if (mesh == nullptr) {
        return Bounds();
    }
    std::vector<Vector3> points = Deform(*mesh).positions;
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    for (Vector3& p : points) {
        // The points are converted before boxing, since boxing in world space first would give a
        // looser box on a rotated object.
        p = toLocal.MultiplyPoint3x4(p);
    }
    return BoxAround(points);
}

} // namespace engine
