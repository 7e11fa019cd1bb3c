/*
 * Checks where renderers place their meshes: world bounds, the private copy a MeshFilter makes,
 * and skinned vertices baked from bones. RendererTest supplies a unit cube, and SkinnedTest builds
 * a two-bone skeleton with one vertex for each weighting case. Baking takes a vertex through its
 * bones' bind poses and current placements, blends by weight, and gives the result relative to the
 * renderer. The skinned tests move bones or the renderer after SetUp and compare the baked
 * positions with hand-worked ones.
 */
#include "RenderTest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"

namespace engine::testing {
namespace {

class RendererTest : public RenderTest
{
protected:
    Mesh* Cube()
    {
        Mesh* mesh = Own(Mesh::Create("cube"));
        std::vector<Vector3> corners;
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i pick the sign of x, y and z: i = 5 gives (0.5, -0.5, 0.5).
            corners.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        }
        mesh->SetVertices(corners);
        // No triangles are set here, and vertices alone do not update the bounds, so they are
        // recalculated explicitly; the renderer tests depend on them.
        mesh->RecalculateBounds();
        return mesh;
    }
};

void ExpectNear(Vector3 actual, Vector3 expected)
{
    // Rotations leave small rounding errors, so positions are compared within a tolerance rather
    // than exactly.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(RendererTest, MeshRendererBounds_FollowThePlacement)
{
    GameObject* go = GameObject::Create("box");
    auto* renderer = go->AddComponent<MeshRenderer>();
    go->transform()->SetPosition({10, 0, 0});
    EXPECT_EQ(renderer->bounds().center(), Vector3(10, 0, 0)) << "no filter: a point at the object";
    EXPECT_EQ(renderer->bounds().size(), Vector3::zero());

    go->AddComponent<MeshFilter>()->SetSharedMesh(Cube());
    go->transform()->SetLocalScale({2, 1, 1});
    // Scale acts before rotation: the box is 2 long on its own x axis, and the quarter turn about
    // y lays that axis along world z, giving (1, 1, 2). The local bounds see neither step.
    go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(renderer->bounds().center(), {10, 0, 0});
    ExpectNear(renderer->bounds().size(), {1, 1, 2});
    ExpectNear(renderer->localBounds().size(), {1, 1, 1});
    EXPECT_TRUE(renderer->isVisible());
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisible());
}

TEST_F(RendererTest, MeshFilterMesh_IsAnOwnCopyDestroyedWithTheFilter)
{
    Mesh* shared = Cube();
    GameObject* go = GameObject::Create("box");
    auto* filter = go->AddComponent<MeshFilter>();
    filter->SetSharedMesh(shared);
    // The first call clones the shared mesh and puts the clone in the filter, so sharedMesh now
    // gives the clone too and a second call makes no further copy.
    Mesh* own = filter->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(filter->sharedMesh(), own);
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(own->vertexCount(), 8);
    const Ref<Mesh> ownRef(own);
    // The filter owns its clone, which dies with the object; the mesh it was cloned from belongs
    // to the test and must survive.
    Object::DestroyImmediate(go);
    EXPECT_FALSE(ownRef);
    EXPECT_TRUE(shared->IsAlive());
}

class SkinnedTest : public RendererTest
{
protected:
    void SetUp() override
    {
        RendererTest::SetUp();
        GameObject* go = GameObject::Create("body");
        renderer = go->AddComponent<SkinnedMeshRenderer>();
        root = GameObject::Create("root")->transform();
        tip = GameObject::Create("tip")->transform();
        tip->SetParent(root);
        tip->SetLocalPosition({0, 1, 0});

        // Vertex 0 on the root, vertex 1 half on each bone, vertex 2 without weights.
        Mesh* mesh = Own(Mesh::Create("body"));
        const Vector3 vertices[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
        const Vector3 normals[] = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
        BoneWeight weights[3];
        weights[0].weight0 = 1.0f;
        weights[1].weight0 = 0.5f;
        weights[1].weight1 = 0.5f;
        weights[1].boneIndex1 = 1;
        // Bind poses record the bones at rest, so they are taken after the tip is parented and
        // placed. The renderer still sits at the origin, so mesh space equals world space and the
        // inverse bone matrices suffice.
        const Matrix4x4 bindposes[] = {root->worldToLocalMatrix(), tip->worldToLocalMatrix()};
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetBoneWeights(weights);
        mesh->SetBindposes(bindposes);
        renderer->SetSharedMesh(mesh);
        // The order must match the bind poses and the bone indices in the weights: 0 is the root,
        // 1 the tip.
        Transform* const bones[] = {root, tip};
        renderer->SetBones(bones);
        renderer->SetRootBone(root);
    }

    std::vector<Vector3> Baked(bool useScale = false)
    {
        Mesh* baked = Own(Mesh::Create());
        renderer->BakeMesh(baked, useScale);
        return baked->vertices();
    }

    SkinnedMeshRenderer* renderer = nullptr;
    Transform* root = nullptr;
    Transform* tip = nullptr;
};

TEST_F(SkinnedTest, BakeMesh_InBindPose_GivesTheMeshAsItIs)
{
    // With no bone moved since SetUp, each bone's placement cancels its bind pose and the vertices
    // come back unchanged.
    const std::vector<Vector3> baked = Baked();
    ASSERT_EQ(baked.size(), 3u);
    ExpectNear(baked[0], {0, 0, 0});
    ExpectNear(baked[1], {0, 1, 0});
    ExpectNear(baked[2], {1, 0, 0});
}

TEST_F(SkinnedTest, BakeMesh_MovedBones_MoveTheirVerticesByWeight)
{
    tip->SetLocalPosition({0, 3, 0});
    root->SetRotation(Quaternion::Euler(0, 0, 90)); // turns the whole skeleton: +y becomes -x
    const std::vector<Vector3> baked = Baked();
    ExpectNear(baked[0], {0, 0, 0});
    // Root alone would put vertex 1 at (-1, 0, 0); the tip, moved 2 further out, at (-3, 0, 0).
    ExpectNear(baked[1], {-2, 0, 0});
    ExpectNear(baked[2], {1, 0, 0}); // no weights: follows the renderer

    Mesh* baked2 = Own(Mesh::Create());
    renderer->BakeMesh(baked2);
    // Normals turn with the bones as well: the root's quarter turn about z takes +x to +y.
    ExpectNear(baked2->normals()[0], {0, 1, 0});

    // The bones are not children of the renderer, so vertex 1 stays at world x = -2 and reads -2 -
    // 5 = -7 from the renderer. The unweighted vertex 2 moves along to world x = 6, which is why
    // the world bounds run from -2 to 6.
    renderer->transform()->SetPosition({5, 0, 0});
    const std::vector<Vector3> relative = Baked();
    ExpectNear(relative[1], {-7, 0, 0}); // relative to the renderer
    ExpectNear(relative[2], {1, 0, 0});
    ExpectNear(renderer->bounds().min(), {-2, 0, 0});
    ExpectNear(renderer->bounds().max(), {6, 0, 0});
}

TEST_F(SkinnedTest, BakeMesh_RendererScale_AppliedOnlyWithUseScale)
{
    renderer->transform()->SetLocalScale({2, 2, 2});
    ExpectNear(Baked(false)[2], {2, 0, 0}); // the scaled shape, in unscaled space
    // Vertex 2 lies at world x = 2; with useScale the renderer's scale is divided out, so that
    // applying the transform later does not scale twice.
    ExpectNear(Baked(true)[2], {1, 0, 0});
}

TEST_F(SkinnedTest, DestroyedBone_ItsShareGoesToTheOthers)
{
    tip->SetParent(nullptr);
    Object::DestroyImmediate(tip->gameObject());
    // The slot stays in the list as null, so the indices stored in the weights keep their meaning.
    EXPECT_EQ(renderer->bones()[1], nullptr);
    root->SetPosition({0, 10, 0});
    const std::vector<Vector3> baked = Baked();
    // Vertex 1 had half its weight on the lost tip. Dropping that half would give y = 5.5;
    // rescaling the rest to 1 lets the root carry it to 1 + 10 = 11.
    ExpectNear(baked[1], {0, 11, 0});
}

TEST_F(SkinnedTest, Instantiate_CopiesTheRegisteredFields_BonesFollowTheCopy)
{
    // Put the skeleton under the renderer's object so that it is cloned with it.
    root->SetParent(renderer->transform());
    renderer->SetUpdateWhenOffscreen(true);
    GameObject* copy = Object::Instantiate(renderer->gameObject());
    auto* cloned = copy->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->sharedMesh(), renderer->sharedMesh()) << "an asset outside the tree stays shared";
    EXPECT_TRUE(cloned->updateWhenOffscreen());
    ASSERT_EQ(cloned->bones().size(), 2u);
    // References to objects inside the cloned tree are redirected to their clones, so moving the
    // copy's bones does not involve the original skeleton.
    EXPECT_EQ(cloned->bones()[1], copy->transform()->Find("root/tip"));
    EXPECT_EQ(cloned->rootBone(), copy->transform()->Find("root"));

    // Creation by name needs the type to be registered, which the fixture's RegisterTypes takes
    // care of.
    Component* byName = copy->AddComponent("MeshFilter");
    EXPECT_NE(dynamic_cast<MeshFilter*>(byName), nullptr);
}

} // namespace
} // namespace engine::testing
