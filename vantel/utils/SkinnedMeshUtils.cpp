/*
 * Edits the bone list, bind poses and vertex weights of a skinned mesh, which must stay in step
 * because a weight names its bone by position in the list. The removal methods ask IsBoneWeighted
 * first, let RemoveSkinnedBone rewrite the three together, and then destroy the node. The
 * bind-pose methods run in opposite directions: one places bones from the stored matrices, the
 * other stores matrices from the placed bones. Bind poses and weights are written straight to the
 * renderer's shared mesh, with no copy made first.
 */
#include "vantel/utils/SkinnedMeshUtils.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/graphics/BoneWeight.h"
#include "vantel/utils/MatrixUtils.h"
#include "vantel/utils/TransformUtils.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace QX::Vantel::Utils {

namespace {

using engine::BoneWeight;
using engine::Matrix4x4;
using engine::Transform;

// The first index of node in bones, or -1.
std::int32_t IndexOf(const std::vector<Transform*>& bones, const Transform* node)
{
    const auto it = std::find(bones.begin(), bones.end(), node);
    return it == bones.end() ? -1 : static_cast<std::int32_t>(it - bones.begin());
}

// One bone influence of a vertex, so that the four numbered field pairs of a BoneWeight can be
// searched in a loop.
struct Slot
{
    std::int32_t boneIndex;
    float weight;
};

std::array<Slot, 4> SlotsOf(const BoneWeight& w)
{
    // The slot order must match FromSlots, so that a weight unpacked and packed again comes back
    // unchanged.
    return {
        {{w.boneIndex0, w.weight0}, {w.boneIndex1, w.weight1}, {w.boneIndex2, w.weight2}, {w.boneIndex3, w.weight3}}};
}

BoneWeight FromSlots(const std::array<Slot, 4>& slots)
{
    BoneWeight w;
    w.boneIndex0 = slots[0].boneIndex;
    w.weight0 = slots[0].weight;
    w.boneIndex1 = slots[1].boneIndex;
    w.weight1 = slots[1].weight;
    w.boneIndex2 = slots[2].boneIndex;
    w.weight2 = slots[2].weight;
    w.boneIndex3 = slots[3].boneIndex;
    w.weight3 = slots[3].weight;
    return w;
}

// The weight of a vertex once bone `removed` no longer moves it: one influence only, in slot 0.
BoneWeight WithoutBone(const BoneWeight& weight, std::int32_t removed)
{
    std::array<Slot, 4> slots = SlotsOf(weight);
    int m = -1;
    for (int i = 0; i < 4 && m < 0; ++i) {
        if (slots[i].boneIndex == removed) {
            m = i;
        }
    }
    // With m still -1 the vertex does not name the bone: its weights stay as they are and just the
    // index shift below applies.
    std::array<Slot, 4> rebuilt = slots;
    if (m >= 0) {
        int k = -1;
        for (int i = 0; i < 4 && k < 0; ++i) {
            if (i != m && slots[i].weight != 0.0f) {
                k = i;
            }
        }
        // Index 0 with weight 0 stands for an empty slot; the shift below leaves it alone, since 0
        // is never above the removed index.
        rebuilt = {{{0, 0.0f}, {0, 0.0f}, {0, 0.0f}, {0, 0.0f}}};
        if (k >= 0) {
            // The remaining bone takes the share the others gave up.
            const Slot kept = m == 0 ? slots[1] : slots[0];
            rebuilt[0] = {kept.boneIndex, kept.weight + (1.0f - slots[k].weight)};
        }
    }
    for (Slot& slot : rebuilt) {
        // Erasing a bone moves the later ones down a place: with bone 2 removed, index 5 becomes 4
        // and index 1 stays.
        if (slot.boneIndex > removed) {
            --slot.boneIndex;
        }
    }
    return FromSlots(rebuilt);
}

} // namespace

std::vector<engine::Color> SkinnedMeshUtils::BoneWeightsToColour(const engine::Mesh* mesh)
{
    // The methods that take a renderer return quietly on null; a null mesh is an error here.
    if (mesh == nullptr) {
        throw base::ArgumentNullException("mesh");
    }
    std::vector<engine::Color> colours;
    for (const BoneWeight& w : mesh->boneWeights()) {
        colours.emplace_back(w.weight0, w.weight1, w.weight2, w.weight3);
    }
    return colours;
}

engine::Mesh* SkinnedMeshUtils::TransferBoneWeightsToVertColour(const engine::Mesh* mesh)
{
    // Reading the colours first makes a null mesh throw before a copy exists that nobody would
    // own.
    const std::vector<engine::Color> colours = BoneWeightsToColour(mesh);
    engine::Mesh* copy = engine::Mesh::Instantiate(mesh);
    copy->SetColors(colours);
    return copy;
}

void SkinnedMeshUtils::ResetToBindPose(engine::SkinnedMeshRenderer* renderer)
{
    ResetSkinnedMeshToBindPose(renderer);
}

void SkinnedMeshUtils::ResetSkinnedMeshToBindPose(engine::SkinnedMeshRenderer* renderer)
{
    if (renderer == nullptr || renderer->sharedMesh() == nullptr) {
        return;
    }
    const std::vector<Transform*> bones = renderer->bones();
    const std::vector<Matrix4x4> bindposes = renderer->sharedMesh()->bindposes();
    std::vector<std::pair<Transform*, Matrix4x4>> table;
    // The table holds no null node, so the lookup for a top node's missing parent gives null, just
    // as for a parent that is not a bone.
    const auto find = [&table](const Transform* node) -> const Matrix4x4* {
        for (const auto& [bone, bindpose] : table) {
            if (bone == node) {
                return &bindpose;
            }
        }
        return nullptr;
    };
    // A bone listed twice keeps its first bind pose, in line with IndexOf; entries past the end of
    // the shorter list are left out.
    for (std::size_t i = 0; i < bones.size() && i < bindposes.size(); ++i) {
        if (bones[i] != nullptr && find(bones[i]) == nullptr) {
            table.emplace_back(bones[i], bindposes[i]);
        }
    }
    for (const auto& [bone, bindpose] : table) {
        // The result depends on bind poses alone, not on current transforms, so the order in which
        // bones are written does not matter. If the parent's bind pose shifts y by -1 and the
        // bone's by -3, the product shifts by -2 and its inverse puts the bone 2 above its parent.
        const Matrix4x4* parentBindpose = find(bone->parent());
        const Matrix4x4 local =
            parentBindpose != nullptr ? (bindpose * parentBindpose->inverse()).inverse() : bindpose.inverse();
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
        MatrixUtils::DecomposeMatrix(local, position, rotation, scale);
        bone->SetLocalPosition(position);
        bone->SetLocalRotation(rotation);
        bone->SetLocalScale(scale);
    }
}

Transform* SkinnedMeshUtils::GetRootSkinnedBone(const engine::SkinnedMeshRenderer* renderer)
{
    if (renderer == nullptr) {
        return nullptr;
    }
    const std::vector<Transform*> bones = renderer->bones();
    if (bones.empty()) {
        return nullptr;
    }
    // For Rig/Hips/Spine with the bones Spine and Hips, the walk passes Spine and Hips and returns
    // Rig. A null first bone gives null at once.
    for (Transform* node = bones.front(); node != nullptr; node = node->parent()) {
        if (IndexOf(bones, node) < 0) {
            return node;
        }
    }
    return nullptr;
}

Transform* SkinnedMeshUtils::GetRootSkeletonTransform(const engine::SkinnedMeshRenderer* renderer)
{
    if (renderer == nullptr) {
        return nullptr;
    }
    const std::vector<Transform*> bones = renderer->bones();
    if (bones.empty()) {
        return renderer->transform();
    }
    Transform* shared = bones.front();
    for (std::size_t i = 1; i < bones.size(); ++i) {
        shared = TransformUtils::GetYoungestSharedParent(shared, bones[i]);
    }
    return shared;
}

std::string SkinnedMeshUtils::GetRelativeBonePath(const engine::SkinnedMeshRenderer* renderer, const Transform* bone)
{
    const Transform* root = GetRootSkinnedBone(renderer);
    if (root == nullptr || bone == nullptr || !bone->IsChildOf(root)) {
        return "";
    }
    std::string path = bone->name();
    // For root/Arm/Hand the path starts as "Hand", gains "Arm/" because Arm is not the root, and
    // ends there because Arm's parent is. The null test stops the walk at the top of the tree when
    // bone is the root itself.
    for (const Transform* node = bone; node->parent() != nullptr && node->parent() != root; node = node->parent()) {
        path = node->parent()->name() + "/" + path;
    }
    return path;
}

bool SkinnedMeshUtils::IsBoneWeighted(const engine::SkinnedMeshRenderer* renderer, const Transform* node)
{
    if (renderer == nullptr || renderer->sharedMesh() == nullptr || node == nullptr) {
        return false;
    }
    const std::int32_t index = IndexOf(renderer->bones(), node);
    if (index < 0) {
        return false;
    }
    for (const BoneWeight& weight : renderer->sharedMesh()->boneWeights()) {
        for (const Slot& slot : SlotsOf(weight)) {
            // A rounding leftover counts as zero, so the removal methods treat a bone with nothing
            // but such weights as unused.
            if (slot.boneIndex == index && !engine::Mathf::Approximately(slot.weight, 0.0f)) {
                return true;
            }
        }
    }
    return false;
}

void SkinnedMeshUtils::RemoveSkinnedBone(engine::SkinnedMeshRenderer* renderer, Transform* bone)
{
    if (renderer == nullptr || renderer->sharedMesh() == nullptr || bone == nullptr) {
        return;
    }
    std::vector<Transform*> bones = renderer->bones();
    const std::int32_t removed = IndexOf(bones, bone);
    if (removed < 0) {
        return;
    }
    engine::Mesh* mesh = renderer->sharedMesh();
    std::vector<Matrix4x4> bindposes = mesh->bindposes();
    // A mesh may hold fewer bind poses than the renderer has bones; erasing past the end would be
    // undefined behaviour.
    if (static_cast<std::size_t>(removed) < bindposes.size()) {
        bindposes.erase(bindposes.begin() + removed);
    }
    mesh->SetBindposes(bindposes);
    std::vector<BoneWeight> weights = mesh->boneWeights();
    for (BoneWeight& weight : weights) {
        weight = WithoutBone(weight, removed);
    }
    mesh->SetBoneWeights(weights);
    bones.erase(bones.begin() + removed);
    renderer->SetBones(bones);
    // This must follow SetBones: GetRootSkinnedBone reads the renderer's own list and would
    // otherwise still see the removed bone.
    renderer->SetRootBone(GetRootSkinnedBone(renderer));
}

void SkinnedMeshUtils::RemoveUnusedBones(engine::SkinnedMeshRenderer* renderer)
{
    if (renderer == nullptr) {
        return;
    }
    for (Transform* node : renderer->bones()) {
        // The weights are asked anew for each node, because a removal shifts the bone indices. The
        // bone leaves the renderer before its node is destroyed, so the list does not keep a dying
        // node.
        if (node != nullptr && !IsBoneWeighted(renderer, node)) {
            RemoveSkinnedBone(renderer, node);
            TransformUtils::DestroyTransformWithoutAffectingChildren(node);
        }
    }
}

void SkinnedMeshUtils::RemoveUnusedBonesAndTransforms(engine::SkinnedMeshRenderer* renderer)
{
    Transform* root = GetRootSkinnedBone(renderer);
    if (root == nullptr) {
        return;
    }
    for (Transform* node : root->gameObject()->GetComponentsInChildren<Transform>()) {
        // A node that is not a bone counts as unweighted, so it is destroyed too, while
        // RemoveSkinnedBone does nothing for it. The root is not a bone itself and needs its own
        // exemption.
        if (node != root && !IsBoneWeighted(renderer, node)) {
            RemoveSkinnedBone(renderer, node);
            TransformUtils::DestroyTransformWithoutAffectingChildren(node);
        }
    }
}

void SkinnedMeshUtils::EnforceBindPose(engine::SkinnedMeshRenderer* renderer, const Transform* bone)
{
    if (renderer == nullptr || renderer->sharedMesh() == nullptr || bone == nullptr) {
        return;
    }
    const std::vector<Transform*> bones = renderer->bones();
    // The bone serves as a guard: once it is found in the list, the bind poses of the other bones
    // are rewritten as well.
    if (IndexOf(bones, bone) < 0) {
        return;
    }
    const Transform* root = GetRootSkinnedBone(renderer);
    // Without a root the identity stands in, and the bind poses are then relative to world space.
    const Matrix4x4 rootToWorld = root != nullptr ? root->localToWorldMatrix() : Matrix4x4::identity();
    std::vector<Matrix4x4> bindposes = renderer->sharedMesh()->bindposes();
    for (std::size_t i = 0; i < bindposes.size() && i < bones.size(); ++i) {
        if (bones[i] != nullptr) {
            // With no rotation or scale, a root at x = 5 and a bone at x = 7 give a shift of 5 - 7
            // = -2. A null bone keeps its old bind pose.
            bindposes[i] = bones[i]->worldToLocalMatrix() * rootToWorld;
        }
    }
    renderer->sharedMesh()->SetBindposes(bindposes);
}

engine::GameObject* SkinnedMeshUtils::InstantiateIsolatedSkinnedMesh(engine::SkinnedMeshRenderer* renderer)
{
    if (renderer == nullptr) {
        return nullptr;
    }
    Transform* parent = renderer->transform()->parent();
    engine::GameObject* isolated =
        engine::GameObject::Create(parent != nullptr ? parent->name() : renderer->gameObject()->name());
    if (parent != nullptr) {
        // The parent's local values are taken as they are, so placement that comes from nodes
        // above the parent is not carried over.
        TransformUtils::SetTransformWithoutAffectingChildren(isolated->transform(), parent->localPosition(),
                                                             parent->localRotation(), parent->localScale());
    }
    engine::GameObject* copy = engine::Object::Instantiate(renderer->gameObject(), isolated->transform(), false);
    // Children that came along with the copy must go, because the skeleton is rebuilt separately
    // below.
    TransformUtils::DestroyAllChildren(copy->transform());
    const std::vector<Transform*> bones = renderer->bones();
    std::vector<Transform*> newBones;
    GenerateDuplicateTransformTree(GetRootSkeletonTransform(renderer), bones, isolated->transform(), newBones);
    if (auto* copiedRenderer = copy->GetComponent<engine::SkinnedMeshRenderer>()) {
        // newBones has the order of the source list, so the bone indices in the mesh's weights
        // still fit.
        copiedRenderer->SetBones(newBones);
    }
    return isolated;
}

void SkinnedMeshUtils::GenerateDuplicateTransformTree(Transform* root, std::span<Transform* const> leaves,
                                                      Transform* newRoot, std::vector<Transform*>& newLeaves)
{
    // Sized up front so that a null leaf keeps its place as null and later entries do not shift.
    newLeaves.assign(leaves.size(), nullptr);
    std::vector<std::pair<Transform*, Transform*>> table;
    const auto duplicateOf = [&table](const Transform* node) -> Transform* {
        for (const auto& [source, duplicate] : table) {
            if (source == node) {
                return duplicate;
            }
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        // With B and C under A and A under root, the first walk copies B, A and root; the second
        // copies C and stops at A, which already has a copy.
        for (Transform* node = leaves[i]; node != nullptr && duplicateOf(node) == nullptr; node = node->parent()) {
            table.emplace_back(node, engine::GameObject::Create(node->name())->transform());
            if (node == root) {
                break;
            }
        }
        newLeaves[i] = duplicateOf(leaves[i]);
    }
    // Parents are linked in a second pass because a walk copies a child before its parent, whose
    // copy does not exist yet at that moment.
    for (const auto& [source, duplicate] : table) {
        if (source == root) {
            duplicate->SetParent(newRoot, false);
        } else if (Transform* parentCopy = duplicateOf(source->parent())) {
            // A chain that misses root ends at a node without a parent; no copy is found for it
            // and its duplicate stays at the top level.
            duplicate->SetParent(parentCopy, false);
        }
        duplicate->SetLocalPosition(source->localPosition());
        duplicate->SetLocalRotation(source->localRotation());
        duplicate->SetLocalScale(source->localScale());
    }
}

} // namespace QX::Vantel::Utils
