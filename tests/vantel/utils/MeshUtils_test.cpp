/*
 * Checks helpers that move a mesh's pivot, build a thin line mesh and apply a matrix to a mesh.
 * Most tests start from a small box with known bounds, change it in place and read its vertices
 * and bounds back. A plain mesh has its vertices transformed, while a skinned one keeps them and
 * has its bind poses and bones changed instead.
 */
#include "vantel/utils/MeshUtils.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/BoneWeight.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "tests/platform/graphics/RenderTest.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::BoneWeight;
using engine::GameObject;
using engine::Matrix4x4;
using engine::Mesh;
using engine::SkinnedMeshRenderer;
using engine::Transform;
using engine::Vector3;
using QX::Vantel::Utils::MeshUtils;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class MeshUtilsTest : public engine::testing::RenderTest
{
protected:
    // A box from (1, 2, 3) to (3, 6, 7).
    Mesh* Box()
    {
        Mesh* mesh = Own(Mesh::Create("box"));
        // The third vertex lies within the bounds of the other two, so it tracks the shift without
        // affecting the size.
        const Vector3 vertices[] = {{1, 2, 3}, {3, 6, 7}, {2, 2, 5}};
        mesh->SetVertices(vertices);
        return mesh;
    }
};

TEST_F(MeshUtilsTest, SetMeshPivot_Table_PutsThatPointOfTheBoundsOnTheOrigin)
{
    // The pivot is a fraction of the bounds, so the new minimum is minus the pivot times the size.
    // With size (2, 4, 4), a pivot of 0.5 on each axis gives (-1, -2, -2).
    struct Case
    {
        Vector3 pivot;
        Vector3 min;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{0.5f, 0.5f, 0.5f}, {-1, -2, -2}},
        {{1, 1, 1}, {-2, -4, -4}},
        {{1, 0, 0.5f}, {-2, 0, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pivot.x << "," << c.pivot.y << "," << c.pivot.z);
        // Each row needs a fresh box because the pivot change alters the mesh itself.
        Mesh* mesh = Box();
        MeshUtils::SetMeshPivot(mesh, c.pivot);
        ExpectNear(mesh->bounds().min(), c.min);
        ExpectNear(mesh->bounds().size(), {2, 4, 4});
        ExpectNear(mesh->vertices()[2], Vector3(1, 0, 2) + c.min);
    }
    Mesh* mesh = Box();
    MeshUtils::SetPivot(mesh, {0.5f, 0.5f, 0.5f});
    ExpectNear(mesh->bounds().center(), {0, 0, 0});
    EXPECT_THROW(MeshUtils::SetMeshPivot(nullptr, {}), base::ArgumentNullException);
}

TEST_F(MeshUtilsTest, GenerateLineMesh_TwoPoints_FourVerticesTwoTriangles)
{
    Mesh* line = Own(MeshUtils::GenerateLineMesh({2, 0, 0}, {2, 4, 0}));
    const std::vector<Vector3> vertices = line->vertices();
    ASSERT_EQ(vertices.size(), 4u);
    // The side offset is 1% of (point2 - the unit vector toward point1) = (0.01, 0.04, 0).
    ExpectNear(vertices[0], {2, 0, 0});
    ExpectNear(vertices[1], {2, 4, 0});
    // The third vertex is the end minus the offset and the fourth is the start plus it, so the two
    // lie on opposite sides of the line.
    ExpectNear(vertices[2], {1.99f, 3.96f, 0});
    ExpectNear(vertices[3], {2.01f, 0.04f, 0});
    // Both triangles share the edge from vertex 0 to vertex 2.
    EXPECT_EQ(line->triangles(), (std::vector<int32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(line->normals().size(), 4u);
    ExpectNear(line->bounds().max(), {2.01f, 4, 0});
}

TEST_F(MeshUtilsTest, ApplyTransformationMatrix_PlainMesh_MovesVerticesAndBounds)
{
    Mesh* mesh = Box();
    // The scale acts first and the shift second: x = 1 becomes 1 * 2 + 10 = 12, and x = 3 becomes
    // 16.
    const Matrix4x4 m = Matrix4x4::Translate({10, 0, 0}) * Matrix4x4::Scale({2, 1, 1});
    MeshUtils::ApplyTransformationMatrix(mesh, m);
    ExpectNear(mesh->vertices()[0], {12, 2, 3});
    ExpectNear(mesh->bounds().min(), {12, 2, 3});
    ExpectNear(mesh->bounds().max(), {16, 6, 7});
    EXPECT_TRUE(mesh->isReadable());
    // The cast picks the mesh overload, as a bare null would fit the renderer overload too.
    EXPECT_THROW(MeshUtils::ApplyTransformationMatrix(static_cast<Mesh*>(nullptr), m), base::ArgumentNullException);
}

TEST_F(MeshUtilsTest, ApplyTransformationMatrix_SkinnedMesh_BindPosesAndSkeletonMoveNotVertices)
{
    Transform* root = GameObject::Create("root")->transform();
    // A scale other than 1 makes the reset checked at the end visible.
    root->SetLocalScale({3, 3, 3});
    Transform* tip = GameObject::Create("tip")->transform();
    // Passing false keeps the local values as they are, so the tip does not compensate for the
    // root's scale.
    tip->SetParent(root, false);
    tip->SetLocalPosition({0, 1, 0});
    Mesh* mesh = Box();
    BoneWeight weights[3];
    for (BoneWeight& w : weights) {
        w.weight0 = 1;
    }
    mesh->SetBoneWeights(weights);
    const Matrix4x4 bindposes[] = {Matrix4x4::identity(), Matrix4x4::Translate({0, -1, 0})};
    mesh->SetBindposes(bindposes);
    auto* renderer = GameObject::Create("body")->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    Transform* const bones[] = {root, tip};
    renderer->SetBones(bones);

    const Matrix4x4 m = Matrix4x4::Translate({0, 0, 5});
    MeshUtils::ApplyTransformationMatrix(renderer, m);
    ExpectNear(mesh->vertices()[0], {1, 2, 3});
    // The matrix is multiplied on the left of the old bind pose; the other order would apply it
    // before the pose.
    EXPECT_EQ(mesh->bindposes()[1], m * bindposes[1]);
    // The skeleton's root (the youngest parent of all bones) and every node below it move; the root's
    // scale is reset.
    ExpectNear(root->localPosition(), {0, 0, 5});
    // The shift is applied to the local position of the child as well as the root, so z is 5 at
    // both levels.
    ExpectNear(tip->localPosition(), {0, 1, 5});
    ExpectNear(root->localScale(), {1, 1, 1});
}

} // namespace
