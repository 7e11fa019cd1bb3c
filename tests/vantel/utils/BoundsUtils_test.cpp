/*
 * Checks how boxes are built from renderers and colliders, tested for containment and moved by a
 * matrix. The renderer tests place copies of one shared unit cube in a scene and compare the
 * merged box with hand-computed centres and sizes; the collider, containment and matrix tests need
 * no scene. Renderers and colliders differ in one rule: a later zero box at the origin is skipped
 * among renderers but merged among colliders.
 */
#include "vantel/utils/BoundsUtils.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "tests/platform/graphics/RenderTest.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Bounds;
using engine::GameObject;
using engine::Matrix4x4;
using engine::Mesh;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::Renderer;
using engine::Vector3;
using QX::Vantel::Utils::BoundsUtils;

// Centre and size are compared per component within 1e-5, because merging boxes and halving
// extents may leave rounding in floats.
void ExpectBox(const Bounds& actual, Vector3 center, Vector3 size)
{
    EXPECT_NEAR(actual.center().x, center.x, 1e-5f);
    EXPECT_NEAR(actual.center().y, center.y, 1e-5f);
    EXPECT_NEAR(actual.center().z, center.z, 1e-5f);
    EXPECT_NEAR(actual.size().x, size.x, 1e-5f);
    EXPECT_NEAR(actual.size().y, size.y, 1e-5f);
    EXPECT_NEAR(actual.size().z, size.z, 1e-5f);
}

class BoundsUtilsTest : public engine::testing::RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        cube = Own(Mesh::Create("cube"));
        // Two opposite corners are enough, since only the box is read: it comes out centred on the
        // origin with size 1 on each axis. The vertices must be set before the bounds are
        // recalculated.
        const Vector3 corners[] = {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
        cube->SetVertices(corners);
        cube->RecalculateBounds();
    }

    // A unit cube drawn at position; without a mesh the renderer's box is the zero box at its position.
    MeshRenderer* Cube(Vector3 position, GameObject* parent = nullptr, bool withMesh = true)
    {
        GameObject* go = GameObject::Create("cube");
        if (parent != nullptr) {
            go->transform()->SetParent(parent->transform());
        }
        // The one parent used in these tests stands at the origin, so a child's position has the
        // same numbers in parent space and in world space.
        go->transform()->SetPosition(position);
        if (withMesh) {
            go->AddComponent<MeshFilter>()->SetSharedMesh(cube);
        }
        return go->AddComponent<MeshRenderer>();
    }

    Mesh* cube = nullptr;
};

TEST_F(BoundsUtilsTest, GetBounds_OneRenderer_GivesExactlyItsBox)
{
    MeshRenderer* renderer = Cube({2, 3, 4});
    const Bounds bounds = BoundsUtils::GetBounds(renderer->gameObject());
    ExpectBox(bounds, {2, 3, 4}, {1, 1, 1});
    // Exact equality shows that the first box is taken as it is. Had merging started from a zero
    // box, x would span 0 to 2.5 instead of 1.5 to 2.5.
    EXPECT_EQ(bounds, renderer->bounds());
}

TEST_F(BoundsUtilsTest, GetBounds_EmptyBoxes_FirstIsTakenLaterOnesSkipped)
{
    // The first box is the zero box at the origin: it is taken, so the result reaches the origin.
    MeshRenderer* empty = Cube({0, 0, 0}, nullptr, false);
    MeshRenderer* far = Cube({5, 5, 5});
    Renderer* emptyFirst[] = {empty, far};
    // The far cube ends at 5.5 on each axis and the zero box adds 0, so the span 0 to 5.5 has
    // centre 2.75 and size 5.5.
    ExpectBox(BoundsUtils::GetBounds(emptyFirst, false), {2.75f, 2.75f, 2.75f}, {5.5f, 5.5f, 5.5f});

    // A later zero box is passed over.
    Renderer* emptyLast[] = {far, empty};
    ExpectBox(BoundsUtils::GetBounds(emptyLast, false), {5, 5, 5}, {1, 1, 1});

    // A zero box away from the origin is not the empty box and is merged in.
    MeshRenderer* point = Cube({8, 5, 5}, nullptr, false);
    Renderer* withPoint[] = {far, point};
    // On x the cube spans 4.5 to 5.5 and the point lies at 8, giving 4.5 to 8: centre 6.25, size
    // 3.5. On y and z the point is inside the cube's span, so the size stays 1.
    ExpectBox(BoundsUtils::GetBounds(withPoint, false), {6.25f, 5, 5}, {3.5f, 1, 1});
}

TEST_F(BoundsUtilsTest, GetBounds_InactiveAndDisabled_CountOnlyWithIncludeInactive)
{
    GameObject* root = Cube({0, 0, 0})->gameObject();
    MeshRenderer* disabled = Cube({4, 0, 0}, root);
    // The two children are excluded in different ways: this one by its component's enabled flag,
    // the next by its object's active flag.
    disabled->SetEnabled(false);
    MeshRenderer* hidden = Cube({0, 0, -4}, root);
    hidden->gameObject()->SetActive(false);

    ExpectBox(BoundsUtils::GetBounds(root), {0, 0, 0}, {1, 1, 1});
    // On x the boxes span -0.5 to 4.5 and on z -4.5 to 0.5, so both sizes are 5 and the centres
    // are 2 and -2.
    ExpectBox(BoundsUtils::GetBounds(root, true), {2, 0, -2}, {5, 1, 5});

    // A null object gives the zero box and does not throw.
    ExpectBox(BoundsUtils::GetBounds(nullptr), {0, 0, 0}, {0, 0, 0});
    // The list form applies the same filter, so a list whose only renderer is disabled ends as the
    // zero box too.
    ExpectBox(BoundsUtils::GetBounds(std::vector<Renderer*>{disabled}, false), {0, 0, 0}, {0, 0, 0});
}

// The collider template is instantiated with this plain struct, so it needs no engine base class
// from a collider type.
struct BoxCollider
{
    Bounds box;
    Bounds bounds() const { return box; }
};

TEST(BoundsUtilsTests, GetColliderBounds_TwoLists_StartAtFirst3DAndKeepEmptyBoxes)
{
    BoxCollider a{{{5, 5, 5}, {2, 2, 2}}};
    BoxCollider b{{{9, 5, 5}, {2, 2, 2}}};
    BoxCollider zero{{{0, 0, 0}, {0, 0, 0}}};
    BoxCollider* none[] = {nullptr};
    // C++ has no zero-length arrays, so the empty list is a span of length 0 over a one-element
    // array. Its null entry lies outside the span.
    const std::span<BoxCollider* const> empty(none, 0);

    BoxCollider* colliders3D[] = {&a};
    BoxCollider* colliders2D[] = {&b};
    // On x the boxes span 4 to 6 and 8 to 10, together 4 to 10: centre 7, size 6.
    ExpectBox(BoundsUtils::GetColliderBounds<BoxCollider, BoxCollider>(colliders3D, colliders2D), {7, 5, 5}, {6, 2, 2});
    // Only 2D colliders: the first of them starts the box.
    ExpectBox(BoundsUtils::GetColliderBounds<BoxCollider, BoxCollider>(empty, colliders3D), {5, 5, 5}, {2, 2, 2});
    // Empty boxes are merged like any other here.
    BoxCollider* withZero[] = {&zero};
    // The span 4 to 6 stretched to the origin becomes 0 to 6 on each axis, hence centre 3 and size
    // 6.
    ExpectBox(BoundsUtils::GetColliderBounds<BoxCollider, BoxCollider>(colliders3D, withZero), {3, 3, 3}, {6, 6, 6});
    ExpectBox(BoundsUtils::GetColliderBounds<BoxCollider, BoxCollider>(empty, empty), {0, 0, 0}, {0, 0, 0});
}

TEST(BoundsUtilsTests, BoundsIsEncapsulated_Table_FacesIncluded)
{
    // The container spans -2 to 2. The second box reaches exactly 2 and still counts as inside;
    // the third reaches 2.5 on x, and the fourth passes both x faces at 2.005.
    const Bounds container({0, 0, 0}, {4, 4, 4});
    struct Case
    {
        Bounds box;
        bool expected;
    } cases[] = {
        {container, true},
        {Bounds({1, 1, 1}, {2, 2, 2}), true},
        {Bounds({1.5f, 0, 0}, {2, 1, 1}), false},
        {Bounds({0, 0, 0}, {4.01f, 1, 1}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.ToString());
        EXPECT_EQ(BoundsUtils::BoundsIsEncapsulated(container, c.box), c.expected);
    }
}

TEST(BoundsUtilsTests, TransformBounds_MatrixWithTranslation_MovesCentreNotSize)
{
    // The product scales first and translates second, so the centre (1, 1, 1) becomes (2, -1, 1)
    // and then (12, -1, 1). The size (1, 2, 3) is only scaled, and the negative factor keeps its
    // sign: (2, -2, 3).
    const Matrix4x4 m = Matrix4x4::Translate({10, 0, 0}) * Matrix4x4::Scale({2, -1, 1});
    const Bounds moved = BoundsUtils::TransformBounds(Bounds({1, 1, 1}, {1, 2, 3}), m);
    ExpectBox(moved, {12, -1, 1}, {2, -2, 3});
}

} // namespace
