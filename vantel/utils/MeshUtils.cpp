/*
 * Mesh edits here work on local copies of the mesh's arrays, which take effect only once they are
 * set back, and the bounds are then recalculated. The renderer form changes the mesh first and the
 * skeleton second.
 */
#include "vantel/utils/MeshUtils.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "vantel/utils/SkinnedMeshUtils.h"

#include <cstdint>
#include <vector>

namespace QX::Vantel::Utils {

using engine::Mesh;
using engine::Vector3;

void MeshUtils::SetMeshPivot(Mesh* mesh, Vector3 pivot)
{
    if (mesh == nullptr) {
        throw base::ArgumentNullException("mesh");
    }
    mesh->RecalculateBounds();
    const engine::Bounds bounds = mesh->bounds();
    // Bounds starting at x = 2 with width 4 and a pivot x of 0.5 give an offset of 4, so a vertex
    // at x = 2 moves to -2.
    const Vector3 offset = bounds.min() + Vector3::Scale(pivot, bounds.size());
    std::vector<Vector3> vertices = mesh->vertices();
    for (Vector3& vertex : vertices) {
        vertex -= offset;
    }
    mesh->SetVertices(vertices);
    mesh->RecalculateBounds();
}

void MeshUtils::SetPivot(Mesh* mesh, Vector3 pivot)
{
    SetMeshPivot(mesh, pivot);
}

Mesh* MeshUtils::GenerateLineMesh(Vector3 point1, Vector3 point2)
{
    const Vector3 direction = point1.normalized();
    const Vector3 side = (point2 - direction) * 0.01f;
    Mesh* mesh = Mesh::Create();
    const Vector3 vertices[] = {point1, point2, point2 - side, point1 + side};
    // Both triangles share the diagonal from vertex 0 to vertex 2.
    const std::int32_t triangles[] = {0, 1, 2, 0, 2, 3};
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    return mesh;
}

void MeshUtils::ApplyTransformationMatrix(Mesh* mesh, const engine::Matrix4x4& matrix)
{
    if (mesh == nullptr) {
        throw base::ArgumentNullException("mesh");
    }
    std::vector<engine::Matrix4x4> bindposes = mesh->bindposes();
    std::vector<Vector3> vertices = mesh->vertices();
    if (!mesh->boneWeights().empty()) {
        for (engine::Matrix4x4& bindpose : bindposes) {
            // Multiplying on the left applies the matrix after the bind pose, in the bone's space.
            bindpose = matrix * bindpose;
        }
    } else {
        for (Vector3& vertex : vertices) {
            vertex = matrix.MultiplyPoint3x4(vertex);
        }
    }
    mesh->SetVertices(vertices);
    mesh->SetBindposes(bindposes);
    mesh->UploadMeshData(false);
    mesh->RecalculateBounds();
}

void MeshUtils::ApplyTransformationMatrix(engine::SkinnedMeshRenderer* renderer, const engine::Matrix4x4& matrix)
{
    if (renderer == nullptr) {
        throw base::ArgumentNullException("renderer");
    }
    // The shared mesh is edited in place, so other renderers using it change too; a missing one
    // throws here, before the skeleton is touched.
    ApplyTransformationMatrix(renderer->sharedMesh(), matrix);
    engine::Transform* root = SkinnedMeshUtils::GetRootSkeletonTransform(renderer);
    // Without a root the mesh edit above still stands.
    if (root == nullptr) {
        return;
    }
    for (engine::Transform* node : root->gameObject()->GetComponentsInChildren<engine::Transform>()) {
        root->SetLocalScale(Vector3::one());
        // Local positions are relative to the parent, so moving a parent first does not alter what
        // its children read.
        node->SetLocalPosition(matrix.MultiplyPoint(node->localPosition()));
    }
}

} // namespace QX::Vantel::Utils
