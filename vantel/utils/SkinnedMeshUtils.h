#pragma once
// Skinned-mesh edits. A bone's index is its first place in the renderer's bone list; bind pose i belongs
// to bone i and maps the mesh's space (here the space of the root skinned bone) into the bone's. Nodes
// are destroyed at the end of the frame. A missing renderer, mesh or node gives nothing or does nothing.

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/SkinnedMeshRenderer.h"

#include <span>
#include <string>
#include <vector>

namespace QX::Vantel::Utils {

class SkinnedMeshUtils
{
public:
    SkinnedMeshUtils() = delete;

    // One colour per vertex holding its four weights as (r, g, b, a); empty without bone weights.
    static std::vector<engine::Color> BoneWeightsToColour(const engine::Mesh* mesh);
    // A new copy of the mesh (the caller owns it) whose vertex colours are BoneWeightsToColour of it.
    static engine::Mesh* TransferBoneWeightsToVertColour(const engine::Mesh* mesh);

    // Puts every bone back into its bind pose: a bone whose parent is a bone too gets the local placement
    // inverse(bindpose * inverse(parent's bindpose)), any other the inverse of its own bind pose.
    static void ResetToBindPose(engine::SkinnedMeshRenderer* renderer);
    static void ResetSkinnedMeshToBindPose(engine::SkinnedMeshRenderer* renderer);

    // Walking up from the first bone, the first node that is not a bone; null for an empty bone list or
    // when the walk leaves the top of the scene tree.
    static engine::Transform* GetRootSkinnedBone(const engine::SkinnedMeshRenderer* renderer);
    // The renderer's own node without bones; otherwise the youngest shared parent of all bones, taken
    // pairwise in bone order (the bone itself for a single bone).
    static engine::Transform* GetRootSkeletonTransform(const engine::SkinnedMeshRenderer* renderer);
    // The names from below the root skinned bone down to bone, "/"-joined ("A/bone"); empty when bone is
    // neither that root nor below it. For the root itself the path runs to the top of the scene tree.
    static std::string GetRelativeBonePath(const engine::SkinnedMeshRenderer* renderer, const engine::Transform* bone);
    // Whether some vertex gives the node's bone index a weight that is not (approximately) zero; false
    // when the node is not a bone.
    static bool IsBoneWeighted(const engine::SkinnedMeshRenderer* renderer, const engine::Transform* node);

    // Takes the bone out of the renderer: its bind pose goes, every vertex it moved is given wholly to one
    // remaining bone, higher bone indices move down by one, and the root bone is found again. A vertex
    // that only the removed bone moved is left without weights (it follows the renderer).
    static void RemoveSkinnedBone(engine::SkinnedMeshRenderer* renderer, engine::Transform* bone);
    // Removes every bone that no vertex is weighted to, and destroys its node (children move up).
    static void RemoveUnusedBones(engine::SkinnedMeshRenderer* renderer);
    // The same for every active node below the root skinned bone, bones or not.
    static void RemoveUnusedBonesAndTransforms(engine::SkinnedMeshRenderer* renderer);
    // Rewrites every bind pose from the bones' current placement relative to the root skinned bone:
    // inverse(bone.localToWorld) * root.localToWorld. Nothing when bone is not one of the renderer's.
    static void EnforceBindPose(engine::SkinnedMeshRenderer* renderer, const engine::Transform* bone);
    // A new top-level object, named and placed after the renderer's parent, holding a copy of the
    // renderer's object (without its children) and a copy of the skeleton that the copy's bones point to.
    static engine::GameObject* InstantiateIsolatedSkinnedMesh(engine::SkinnedMeshRenderer* renderer);

private:
    // Copies the chains from each leaf up to root (or to the top) as new empty objects of the same names
    // and placements, root's copy under newRoot; newLeaves[i] is the copy of leaves[i].
    static void GenerateDuplicateTransformTree(engine::Transform* root, std::span<engine::Transform* const> leaves,
                                               engine::Transform* newRoot, std::vector<engine::Transform*>& newLeaves);
};

} // namespace QX::Vantel::Utils
