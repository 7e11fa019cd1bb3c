/*
 * Exercises the skinned-mesh helpers on a small hand-built rig and checks what they leave behind
 * in the renderer, the mesh and the transform tree. SetUp rebuilds the scene for each test, so a
 * test may move, strip or destroy bones freely. The renderer's bone list, the mesh's bind poses
 * and the bone indices in the vertex weights share one numbering, and much of the checking is that
 * a removal keeps the three in step. Nodes that are destroyed disappear only once Step() has run,
 * so tests that look for them call it first.
 */
#include "vantel/utils/SkinnedMeshUtils.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/BoneWeight.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "tests/platform/graphics/RenderTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::BoneWeight;
using engine::Color;
using engine::GameObject;
using engine::Matrix4x4;
using engine::Mesh;
using engine::Quaternion;
using engine::Ref;
using engine::SkinnedMeshRenderer;
using engine::Transform;
using engine::Vector3;
using QX::Vantel::Utils::SkinnedMeshUtils;

// Compares per axis with a tolerance, because positions that pass through world and local matrices
// pick up float rounding.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Fills the first two influence slots and leaves the other two at BoneWeight's defaults. An unused
// second slot is bone 0 with weight 0, so comparing a mesh weight with Weight(2, 1.0f) also
// demands that its spare slots are cleared.
BoneWeight Weight(int32_t bone0, float weight0, int32_t bone1 = 0, float weight1 = 0)
{
    BoneWeight w;
    w.boneIndex0 = bone0;
    w.weight0 = weight0;
    w.boneIndex1 = bone1;
    w.weight1 = weight1;
    return w;
}

// character (at (1, 0, 0)) holds the renderer "body" and the rig. Bones, by index: hips 0, spine 1,
// head 2, leg 3, armL 4, armR 5. "rig" and "prop" are not bones; armL has a child "hand".
//   character/body/decal
//   character/rig/hips/{spine/head, leg, armL/hand, armR, prop}
// Vertex 0: spine 0.7 + armR 0.3; vertex 1: leg; vertex 2: hips 0.5 + head 0.5; vertex 3: spine only.
// armL moves no vertex.
class SkinnedMeshUtilsTest : public engine::testing::RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        character = Node("character", nullptr, {1, 0, 0});
        body = Node("body", character, {0, 0, 0});
        Node("decal", body, {0, 0, 0});
        rig = Node("rig", character, {0, 0, 0});
        // Positions are local, so world places add up along the chain: hips is at (1, 1, 0), armL
        // at (0, 1, 0) and hand at (-1, 1, 0).
        hips = Node("hips", rig, {0, 1, 0});
        spine = Node("spine", hips, {0, 1, 0});
        head = Node("head", spine, {0, 1, 0});
        leg = Node("leg", hips, {0, -1, 0});
        armL = Node("armL", hips, {-1, 0, 0});
        hand = Node("hand", armL, {-1, 0, 0});
        armR = Node("armR", hips, {1, 0, 0});
        prop = Node("prop", hips, {0, 0, 1});

        mesh = Own(Mesh::Create("body"));
        const Vector3 vertices[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
        const BoneWeight weights[] = {Weight(1, 0.7f, 5, 0.3f), Weight(3, 1), Weight(0, 0.5f, 2, 0.5f), Weight(1, 1)};
        // Each bind pose is a translation by its own index along x, not the rig's real pose. After
        // a removal, m03 therefore tells which bone an entry belonged to.
        std::vector<Matrix4x4> bindposes;
        for (int i = 0; i < 6; ++i) {
            bindposes.push_back(Matrix4x4::Translate({static_cast<float>(i), 0, 0}));
        }
        mesh->SetVertices(vertices);
        mesh->SetBoneWeights(weights);
        mesh->SetBindposes(bindposes);
        renderer = body->gameObject()->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        // This order defines the indices used by the weights and bind poses above; changing it
        // means changing both of them too.
        Transform* const bones[] = {hips, spine, head, leg, armL, armR};
        renderer->SetBones(bones);
        renderer->SetRootBone(hips);
    }

    // The node is parented first, without keeping its world position, and then placed, so
    // localPosition is read in the parent's space. A null parent makes it the top of its own tree.
    static Transform* Node(const char* name, Transform* parent, Vector3 localPosition)
    {
        Transform* node = GameObject::Create(name)->transform();
        node->SetParent(parent, false);
        node->SetLocalPosition(localPosition);
        return node;
    }

    // Lists the bones in index order; a missing bone appears as "null", so a test fails with a
    // readable list instead of dereferencing it.
    std::vector<std::string> BoneNames() const
    {
        std::vector<std::string> names;
        for (Transform* bone : renderer->bones()) {
            names.push_back(bone != nullptr ? bone->name() : "null");
        }
        return names;
    }

    Transform *character = nullptr, *body = nullptr, *rig = nullptr, *hips = nullptr, *spine = nullptr;
    Transform *head = nullptr, *leg = nullptr, *armL = nullptr, *hand = nullptr, *armR = nullptr, *prop = nullptr;
    Mesh* mesh = nullptr;
    SkinnedMeshRenderer* renderer = nullptr;
};

// The root skinned bone is not a bone itself: it is the first node above the bones that is missing
// from the list. hips is listed and rig is not, so rig is the answer, while the skeleton root is
// hips, the bone that holds all the others.
TEST_F(SkinnedMeshUtilsTest, Roots_Skeleton_RootSkinnedBoneAndSharedParent)
{
    EXPECT_EQ(SkinnedMeshUtils::GetRootSkinnedBone(renderer), rig);
    EXPECT_EQ(SkinnedMeshUtils::GetRootSkeletonTransform(renderer), hips);

    // rootBone is still hips here, yet the answers change, so both come from the bone list. With
    // no bones the skeleton root falls back to the renderer's own transform.
    renderer->SetBones({});
    EXPECT_EQ(SkinnedMeshUtils::GetRootSkinnedBone(renderer), nullptr);
    EXPECT_EQ(SkinnedMeshUtils::GetRootSkeletonTransform(renderer), body);
    EXPECT_EQ(SkinnedMeshUtils::GetRootSkinnedBone(nullptr), nullptr);
    EXPECT_EQ(SkinnedMeshUtils::GetRootSkeletonTransform(nullptr), nullptr);

    // Every node up to the top is a bone: the walk leaves the tree.
    Transform* const chain[] = {head, spine, hips, rig, character};
    renderer->SetBones(chain);
    EXPECT_EQ(SkinnedMeshUtils::GetRootSkinnedBone(renderer), nullptr);
}

// The path joins names from just below the root skinned bone down to the node. The node need not
// be a bone: hand gets a path because it lies under rig, while body, which shares only character
// with it, gets an empty one.
TEST_F(SkinnedMeshUtilsTest, GetRelativeBonePath_Table_NamesBelowTheRootSkinnedBone)
{
    Transform* stranger = Node("stranger", nullptr, {0, 0, 0});
    struct Case
    {
        Transform* bone;
        std::string expected;
    } cases[] = {
        {head, "hips/spine/head"},
        {hips, "hips"},
        {hand, "hips/armL/hand"},
        // For the root skinned bone itself the walk runs to the top.
        {rig, "character/rig"},
        {body, ""},
        {stranger, ""},
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(SkinnedMeshUtils::GetRelativeBonePath(renderer, c.bone), c.expected);
    }
}

TEST_F(SkinnedMeshUtilsTest, IsBoneWeighted_Table_OnlyBonesWithARealWeight)
{
    // The vector is a copy, so the edits below reach the mesh only through SetBoneWeights.
    std::vector<BoneWeight> weights = mesh->boneWeights();
    // Vertex 1 gets armL in its second slot. The weight is tiny but still above zero as a float,
    // so a plain comparison with 0 would wrongly count armL as weighted.
    weights[1].boneIndex1 = 4;
    weights[1].weight1 = 1e-45f; // approximately zero: armL still moves nothing
    mesh->SetBoneWeights(weights);
    struct Case
    {
        const Transform* node;
        bool expected;
    } cases[] = {
        {hips, true}, {spine, true}, {armR, true}, {armL, false}, {prop, false}, {nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node != nullptr ? c.node->name() : "null");
        EXPECT_EQ(SkinnedMeshUtils::IsBoneWeighted(renderer, c.node), c.expected);
    }
    // Without a mesh there are no weights to search, so even hips counts as unweighted.
    renderer->SetSharedMesh(nullptr);
    EXPECT_FALSE(SkinnedMeshUtils::IsBoneWeighted(renderer, hips));
}

// Removing bone 1 has to change several things together: the bone list, the bind poses, the
// indices in the weights and the weights themselves. Indices above 1 drop by one, so head goes
// from 2 to 1, leg from 3 to 2 and armR from 5 to 4.
TEST_F(SkinnedMeshUtilsTest, RemoveSkinnedBone_Spine_ReweightsAndRenumbers)
{
    SkinnedMeshUtils::RemoveSkinnedBone(renderer, spine);

    EXPECT_EQ(BoneNames(), (std::vector<std::string>{"hips", "head", "leg", "armL", "armR"}));
    // The root bone was hips; after the removal it is the root skinned bone, even though hips is
    // still in the list.
    EXPECT_EQ(renderer->rootBone(), rig);
    const std::vector<Matrix4x4> bindposes = mesh->bindposes();
    ASSERT_EQ(bindposes.size(), 5u);
    // Entry 1 now carries the translation by 2 that SetUp gave to the head at index 2.
    EXPECT_FLOAT_EQ(bindposes[1].m03, 2.0f) << "the spine's bind pose went, the head's moved up";

    // What is left on a vertex is scaled back to a sum of 1. Vertex 0 keeps only 0.3, and 0.3 /
    // 0.3 gives armR the full weight.
    const std::vector<BoneWeight> weights = mesh->boneWeights();
    // Spine 0.7 + armR (5) 0.3: armR, now bone 4, takes the whole vertex.
    EXPECT_EQ(weights[0], Weight(4, 1.0f));
    // Untouched weights keep their bones, renumbered past the removed one.
    EXPECT_EQ(weights[1], Weight(2, 1.0f));
    // Both slots are renumbered on their own: hips stays 0 because it lies before the gap, and
    // head moves from 2 to 1.
    EXPECT_EQ(weights[2], Weight(0, 0.5f, 1, 0.5f));
    // Moved by the spine alone: left without weights, so it follows the renderer.
    EXPECT_EQ(weights[3], BoneWeight{});

    // A node that is not a bone changes nothing.
    SkinnedMeshUtils::RemoveSkinnedBone(renderer, prop);
    EXPECT_EQ(renderer->bones().size(), 5u);
    EXPECT_EQ(mesh->bindposes().size(), 5u);
}

TEST_F(SkinnedMeshUtilsTest, RemoveUnusedBones_UnweightedBone_RemovedAndItsNodeDestroyedAtFrameEnd)
{
    // The Ref turns false once its object is destroyed, so it can be tested after the frame, when
    // the raw pointer armL must no longer be used.
    const Ref<Transform> armLRef(armL);
    // hand sits at (-1, 0, 0) under armL, which itself sits at (-1, 0, 0) under hips. To stay in
    // place when it moves up, its local position must become (-2, 0, 0).
    const Vector3 handWorld = hand->position();
    SkinnedMeshUtils::RemoveUnusedBones(renderer);

    EXPECT_EQ(BoneNames(), (std::vector<std::string>{"hips", "spine", "head", "leg", "armR"}));
    EXPECT_EQ(mesh->boneWeights()[0], Weight(1, 0.7f, 4, 0.3f));
    EXPECT_EQ(hand->parent(), hips) << "the removed node's children move up";
    ExpectNear(hand->position(), handWorld);
    EXPECT_TRUE(armLRef) << "destroyed at the end of the frame";
    // Ends the frame, which is when the pending destruction is carried out.
    Step();
    EXPECT_FALSE(armLRef);
    EXPECT_EQ(prop->parent(), hips) << "only bones are looked at";
}

// Unlike RemoveUnusedBones, this also looks at nodes that are not bones. hand and prop go because
// no vertex is weighted to them, and hand is destroyed along with armL rather than moved up.
TEST_F(SkinnedMeshUtilsTest, RemoveUnusedBonesAndTransforms_Subtree_DropsEveryUnweightedNode)
{
    const Ref<Transform> armLRef(armL), handRef(hand), propRef(prop), rigRef(rig), legRef(leg);
    SkinnedMeshUtils::RemoveUnusedBonesAndTransforms(renderer);
    Step();

    EXPECT_FALSE(armLRef);
    EXPECT_FALSE(handRef);
    EXPECT_FALSE(propRef);
    EXPECT_TRUE(rigRef) << "the root skinned bone itself stays";
    EXPECT_TRUE(legRef);
    EXPECT_EQ(BoneNames(), (std::vector<std::string>{"hips", "spine", "head", "leg", "armR"}));
}

TEST_F(SkinnedMeshUtilsTest, EnforceThenReset_MovedBones_ReturnToTheEnforcedPose)
{
    // The pose is changed before it is recorded, so the bind poses must really be rewritten;
    // SetUp's plain translations could not pass the checks below.
    spine->SetLocalRotation(Quaternion::Euler(0, 0, 30));
    head->SetLocalScale({2, 2, 2});
    SkinnedMeshUtils::EnforceBindPose(renderer, hips);

    const std::vector<Matrix4x4> bindposes = mesh->bindposes();
    ASSERT_EQ(bindposes.size(), 6u);
    // A bind pose takes a point from the root skinned bone's space into the bone's space. Only
    // hips was passed, yet the head's entry is new as well, so the call covers the bones below the
    // given one.
    EXPECT_EQ(bindposes[2], head->worldToLocalMatrix() * rig->localToWorldMatrix());

    const Vector3 spinePosition = spine->localPosition();
    const Quaternion spineRotation = spine->localRotation();
    const Vector3 hipsPosition = hips->localPosition();
    // Position, rotation and scale are all disturbed, on a parent as well as its descendants. A
    // bone can only return to its local pose if the reset accounts for its parent's restored pose
    // too.
    spine->SetLocalRotation(Quaternion::Euler(80, 10, 0));
    spine->SetLocalPosition({5, 5, 5});
    hips->SetLocalPosition({0, 9, 0});
    head->SetLocalScale({1, 1, 1});

    SkinnedMeshUtils::ResetToBindPose(renderer);
    ExpectNear(spine->localPosition(), spinePosition);
    // The angle is compared rather than the four components, since a quaternion and its negation
    // are the same rotation.
    EXPECT_NEAR(Quaternion::Angle(spine->localRotation(), spineRotation), 0.0f, 0.05f);
    ExpectNear(hips->localPosition(), hipsPosition);
    ExpectNear(head->localScale(), {2, 2, 2});

    // A node that is not one of the renderer's bones leaves the bind poses alone.
    hips->SetLocalPosition({0, 3, 0});
    // hips has just moved, so bind pose 0 would change if this call recorded anything.
    SkinnedMeshUtils::EnforceBindPose(renderer, prop);
    EXPECT_EQ(mesh->bindposes()[0], bindposes[0]);
}

// The four weights of a vertex become red, green, blue and alpha in slot order, and the bone
// indices play no part. Vertex 3 hangs on bone 1 alone and comes out as (1, 0, 0, 0), with an
// alpha of 0.
TEST_F(SkinnedMeshUtilsTest, BoneWeightColours_Mesh_OneColourPerVertexAndACopy)
{
    const std::vector<Color> colours = SkinnedMeshUtils::BoneWeightsToColour(mesh);
    ASSERT_EQ(colours.size(), 4u);
    EXPECT_EQ(colours[0], Color(0.7f, 0.3f, 0, 0));
    EXPECT_EQ(colours[3], Color(1, 0, 0, 0));

    Mesh* copy = Own(SkinnedMeshUtils::TransferBoneWeightsToVertColour(mesh));
    ASSERT_NE(copy, mesh);
    EXPECT_EQ(copy->colors(), colours);
    EXPECT_TRUE(mesh->colors().empty()) << "the given mesh is unchanged";

    // A mesh with vertices but no bone weights yields an empty list, not one blank colour per
    // vertex.
    Mesh* plain = Own(Mesh::Create());
    const Vector3 vertices[] = {{0, 0, 0}};
    plain->SetVertices(vertices);
    EXPECT_TRUE(SkinnedMeshUtils::BoneWeightsToColour(plain).empty());
}

TEST_F(SkinnedMeshUtilsTest, InstantiateIsolatedSkinnedMesh_Skeleton_CopiedWithItsOwnBones)
{
    // A turned character shows that the copy takes over its rotation as well as its position.
    character->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    GameObject* isolated = SkinnedMeshUtils::InstantiateIsolatedSkinnedMesh(renderer);
    ASSERT_NE(isolated, nullptr);
    // The copied renderer's child, decal, is still attached until the frame ends, so the child
    // count below is right only after this step.
    Step();

    Transform* top = isolated->transform();
    EXPECT_EQ(isolated->name(), "character");
    EXPECT_EQ(top->parent(), nullptr);
    ExpectNear(top->localPosition(), {1, 0, 0});
    EXPECT_NEAR(Quaternion::Angle(top->localRotation(), character->localRotation()), 0.0f, 0.05f);

    auto* copied = top->gameObject()->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied, renderer);
    EXPECT_EQ(copied->transform()->parent(), top);
    EXPECT_EQ(copied->transform()->childCount(), 0) << "the copy's children are destroyed";

    const std::vector<Transform*> bones = copied->bones();
    ASSERT_EQ(bones.size(), 6u);
    // The copied bones keep the source order but point into the new tree. hips sits directly under
    // the top node: the rig level is dropped, and the top carries character's name and pose
    // instead. armL is copied although no vertex uses it, because being in the bone list is
    // enough.
    EXPECT_EQ(bones[2], top->Find("hips/spine/head"));
    EXPECT_EQ(bones[4], top->Find("hips/armL"));
    EXPECT_NE(bones[2], head);
    ExpectNear(bones[3]->localPosition(), leg->localPosition());
    EXPECT_EQ(top->Find("hips/prop"), nullptr) << "only the chains up to the bones are copied";

    EXPECT_EQ(SkinnedMeshUtils::InstantiateIsolatedSkinnedMesh(nullptr), nullptr);
}

} // namespace
