#pragma once
// Mesh edits: moving the pivot, a thin line mesh, and applying a matrix to a mesh or to a skinned mesh with
// its skeleton. A null mesh or renderer throws ArgumentNullException.

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector3.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/SkinnedMeshRenderer.h"

namespace QX::Vantel::Utils {

class MeshUtils
{
public:
    MeshUtils() = delete;

    // Moves every vertex so that the point at the normalised pivot of the mesh's bounds lands on the
    // origin: (0, 0, 0) the minimum corner, (0.5, 0.5, 0.5) the centre, (1, 1, 1) the maximum corner.
    // The bounds are recalculated.
    static void SetMeshPivot(engine::Mesh* mesh, engine::Vector3 pivot);
    // The same as SetMeshPivot.
    static void SetPivot(engine::Mesh* mesh, engine::Vector3 pivot);
    // A new thin strip of four vertices and two triangles from point1 to point2, its far side offset by
    // 1% of (point2 - point1.normalized()); the caller owns it.
    static engine::Mesh* GenerateLineMesh(engine::Vector3 point1, engine::Vector3 point2);
    // A mesh with bone weights gets matrix * every bind pose and keeps its vertices; any other mesh gets
    // every vertex through the matrix (affine). The data is uploaded (the mesh stays readable) and the
    // bounds recalculated.
    static void ApplyTransformationMatrix(engine::Mesh* mesh, const engine::Matrix4x4& matrix);
    // The mesh form on the shared mesh; then every active node below the skeleton's root node (root
    // included) has its local position put through the matrix, and the root's local scale becomes one.
    static void ApplyTransformationMatrix(engine::SkinnedMeshRenderer* renderer, const engine::Matrix4x4& matrix);
};

} // namespace QX::Vantel::Utils
