/*
 * Checks how anchors, pivot, anchored position and size delta determine a rectangle, and how they
 * react when a setter, a parent's resize, a direct transform move, a new parent or a clone changes
 * one side of that relation. Expected values come from one rule: the anchors pick a reference
 * point or span in the parent's rect, the anchored position offsets the pivot from it, and the
 * size delta is added to the span's size. Positions are read without a Step, so the layout has to
 * follow at once.
 */
#include "UiFixture.h"
#include "platform/ui/UIBehaviour.h"

namespace ui::testing {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// Counts the size notifications that reach its object, to tell which rectangles a change reported
// to.
class DimensionsProbe : public UIBehaviour
{
public:
    int changes = 0;

protected:
    void OnRectTransformDimensionsChange() override { ++changes; }
};

class RectTransformTest : public UiTest
{
protected:
    // A 400 x 300 root rectangle centred on its pivot: its rect is (-200, -150) to (200, 150).
    RectTransform* MakeParent()
    {
        // With no parent there is no span to stretch over, so the size delta is the size itself.
        Placement p;
        p.sizeDelta = {400.0f, 300.0f};
        return MakeRect("parent", nullptr, p);
    }

    // The child's rectangle in its parent's space (children here are neither turned nor scaled).
    static Rect InParent(const RectTransform& child)
    {
        // The child's rect is relative to its pivot, so the pivot's place in the parent is added
        // to it.
        const Vector3 local = child.transform()->localPosition();
        const Rect r = child.rect();
        return Rect(local.x + r.x(), local.y + r.y(), r.width(), r.height());
    }
};

TEST_F(RectTransformTest, Layout_AnchorsPivotAndSize_PlaceTheRectangle)
{
    struct Case
    {
        const char* name;
        Placement placement;
        Rect rect;          // in the child's own space
        Vector2 local;      // the child's local position
        // Worked as parent position + 2 * (local + rect corner). For the first row that is 1000 +
        // 2 * (10 - 50) = 920 and 500 + 2 * (20 - 25) = 490.
        Vector3 worldFirst; // bottom-left world corner under a parent at (1000, 500) scaled 2
    };
    // In the stretched row the size is 400 - 20 by 300 - 40. In the row with its pivot at the
    // left, the reference point is the parent's left edge at -200, so an anchored x of 15 puts the
    // pivot at -185.
    const Case cases[] = {
        {"point anchors at the centre",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}},
         {-50, -25, 100, 50},
         {10, 20},
         {920, 490, 0}},
        {"stretched with insets",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}},
         {-190, -130, 380, 260},
         {0, 0},
         {620, 240, 0}},
        {"top-right corner, pivot at the corner",
         {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {60, 40}},
         {-60, -40, 60, 40},
         {195, 145},
         {1270, 710, 0}},
        {"stretched across, pivot at the left",
         {{0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {15, 0}, {-30, 80}},
         {0, -40, 370, 80},
         {-185, 0},
         {630, 420, 0}},
        {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}}, {0, 0, 50, 50}, {-200, -150}, {600, 200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* parent = MakeParent();
        // The parent is moved and scaled so that the world corners differ from the local ones;
        // rect and local position must not be affected by either.
        parent->transform()->SetPosition({1000, 500, 0});
        parent->transform()->SetLocalScale({2, 2, 2});
        RectTransform* child = MakeRect("child", parent, c.placement);

        ExpectNear(child->rect(), c.rect);
        const Vector3 local = child->transform()->localPosition();
        ExpectNear(Vector2(local.x, local.y), c.local);
        ExpectNear(child->anchoredPosition(), c.placement.anchoredPosition);
        const auto corners = child->GetWorldCorners();
        ExpectNear(corners[0], c.worldFirst);
        // Corner order: bottom-left, top-left, top-right, bottom-right.
        ExpectNear(corners[2] - corners[0], Vector3(c.rect.width() * 2, c.rect.height() * 2, 0));
        // The second corner lies straight above the first and the fourth level with it, which
        // holds because nothing is turned.
        EXPECT_NEAR(corners[1].x, corners[0].x, 1e-3f);
        EXPECT_NEAR(corners[3].y, corners[0].y, 1e-3f);
        engine::Object::DestroyImmediate(parent->gameObject());
    }
}

TEST_F(RectTransformTest, Setters_KeepWhatTheyPromise)
{
    // In the parent's space the first placement covers (-40, -5) to (60, 45) and the second (-190,
    // -130) to (190, 130).
    const Placement centred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}};
    const Placement stretched{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}};
    struct Case
    {
        const char* name;
        Placement start;
        void (*change)(RectTransform&);
        Rect inParent;
    };
    // For the inset rows, 10 below the top edge with a height of 30 starts at 150 - 10 - 30 = 110,
    // and 5 from the left edge starts at -200 + 5 = -195. The other axis keeps its old position
    // and size.
    const Case cases[] = {
        {"pivot moves the rectangle, not the anchored position",
         centred,
         [](RectTransform& r) {
             // The pivot stays at (10, 20), which now is the lower-left corner.
             r.SetPivot({0, 0});
         },
         {10, 20, 100, 50}},
        {"anchor max stretches from the kept anchored position",
         centred,
         [](RectTransform& r) {
             // The anchors now span (0, 0) to (200, 150), so the size becomes 300 x 200. The
             // reference point moves to the span's middle (100, 75), the pivot to (110, 95), and
             // the lower-left corner to (-40, -5).
             r.SetAnchorMax({1, 1});
         },
         {-40, -5, 300, 200}},
        {"offset min moves only the lower-left corner",
         stretched,
         [](RectTransform& r) {
             // The corner goes to 30 outside the parent's, at (-230, -180), while the upper-right
             // one stays at (190, 130).
             r.SetOffsetMin({-30, -30});
         },
         {-230, -180, 420, 310}},
        {"offset max moves only the upper-right corner",
         stretched,
         [](RectTransform& r) {
             // The upper-right corner lands on the parent's, at (200, 150).
             r.SetOffsetMax({0, 0});
         },
         {-190, -130, 390, 280}},
        {"size with current anchors",
         stretched,
         [](RectTransform& r) { r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 250); },
         {-125, -130, 250, 260}},
        {"inset from the top edge",
         centred,
         [](RectTransform& r) { r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30); },
         {-40, 110, 100, 30}},
        {"inset from the left edge",
         centred,
         [](RectTransform& r) { r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 80); },
         {-195, -5, 80, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* parent = MakeParent();
        RectTransform* child = MakeRect("child", parent, c.start);
        c.change(*child);
        ExpectNear(InParent(*child), c.inParent);
        engine::Object::DestroyImmediate(parent->gameObject());
    }
}

TEST_F(RectTransformTest, ParentResize_MovesChildrenWithTheirAnchors_AndReportsSizeChanges)
{
    RectTransform* parent = MakeParent();
    RectTransform* stretched = MakeRect("stretched", parent, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
    RectTransform* inner = MakeRect("inner", stretched, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    RectTransform* right = MakeRect("right", parent, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {50, 50}});
    RectTransform* centre = MakeRect("centre", parent, {});
    // Added once the tree is in place, so that building it is not counted. The order matches the
    // expected array below.
    DimensionsProbe* probes[] = {
        parent->gameObject()->AddComponent<DimensionsProbe>(), stretched->gameObject()->AddComponent<DimensionsProbe>(),
        inner->gameObject()->AddComponent<DimensionsProbe>(), right->gameObject()->AddComponent<DimensionsProbe>(),
        centre->gameObject()->AddComponent<DimensionsProbe>()};

    parent->SetSizeDelta({600, 300});

    // 600 - 20 is 580 wide, and "inner" fills it without insets. "right" keeps its right edge 10
    // inside the parent's: 300 - 10 - 50 = 240.
    ExpectNear(InParent(*stretched), {-290, -140, 580, 280});
    ExpectNear(InParent(*inner), {-290, -140, 580, 280});
    ExpectNear(InParent(*right), {240, -25, 50, 50});
    ExpectNear(InParent(*centre), {-50, -50, 100, 100});
    ExpectNear(right->anchoredPosition(), {-10, 0});
    // The parent and the two stretched rectangles change size; the two with point anchors at most
    // move, which is not reported.
    const int expected[] = {1, 1, 1, 0, 0};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probes[i]->changes, expected[i]);
    }

    // A pivot change moves the parent's rectangle; the children stay where their anchors are in it.
    parent->SetPivot({0, 0});
    ExpectNear(parent->rect(), {0, 0, 600, 300});
    // The parent's rect now starts at (0, 0), so its right edge is at 600 and its middle at 150:
    // 600 - 10 - 50 = 540 and 150 - 25 = 125.
    ExpectNear(InParent(*right), {540, 125, 50, 50});
    EXPECT_EQ(probes[3]->changes, 0);

    // Nothing reaches a behaviour on an inactive object.
    stretched->gameObject()->SetActive(false);
    parent->SetSizeDelta({200, 300});
    // The two resizes make two; the pivot change in between is not counted.
    EXPECT_EQ(probes[0]->changes, 2);
    EXPECT_EQ(probes[1]->changes, 1);
    // "inner" is inactive through its parent, so it is not told either.
    EXPECT_EQ(probes[2]->changes, 1);
    // Layout still runs for the inactive rectangle: 200 - 20 by 300 - 20, inset by 10 from a
    // corner at (0, 0).
    ExpectNear(InParent(*stretched), {10, 10, 180, 280});
}

TEST_F(RectTransformTest, TransformMovedDirectly_AnchoredPositionFollows_AndSurvivesAResize)
{
    RectTransform* parent = MakeParent();
    RectTransform* child = MakeRect("child", parent, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {20, 20}});
    child->transform()->SetLocalPosition({150, 100, 7});
    // The anchor is the parent's upper-right corner at (200, 150), and 150 - 200 and 100 - 150 are
    // both -50.
    ExpectNear(child->anchoredPosition(), {-50, -50});
    ExpectNear(child->anchoredPosition3D(), {-50, -50, 7});

    parent->SetSizeDelta({500, 400});
    ExpectNear(child->anchoredPosition(), {-50, -50});
    // The corner has moved to (250, 200), so the offset of -50 gives (200, 150); the depth of 7 is
    // kept.
    ExpectNear(child->transform()->localPosition(), {200, 150, 7});
}

TEST_F(RectTransformTest, Reparent_LaysTheRectangleOutInTheNewParent)
{
    RectTransform* parent = MakeParent();
    RectTransform* other = MakeRect("other", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60}});
    RectTransform* child = MakeRect("child", parent, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    ExpectNear(child->rect(), {-200, -150, 400, 300});

    child->transform()->SetParent(other->transform(), false);
    ExpectNear(child->rect(), {-50, -30, 100, 60});
    EXPECT_EQ(child->parentRect(), other);

    child->transform()->SetParent(nullptr, false);
    EXPECT_EQ(child->parentRect(), nullptr);
    // The anchors have nothing to span without a parent, and the size delta is zero.
    ExpectNear(child->rect(), {0, 0, 0, 0});
    // It is a root now and no longer goes away with either former parent.
    engine::Object::DestroyImmediate(child->gameObject());
}

TEST_F(RectTransformTest, GetOrAdd_MakesTheObjectsTransformARectTransform_KeepingTheTree)
{
    engine::GameObject* go = engine::GameObject::Create("go");
    go->transform()->SetLocalPosition({10, 20, 3});
    RectTransform* child = MakeRect("child", go->transform(), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {30, 40}, {10, 10}});
    // Watches the old transform, whose pointer would dangle after the replacement; the reference
    // turns false instead.
    const engine::Ref<engine::Transform> old(go->transform());

    RectTransform* rt = RectTransform::GetOrAdd(*go);

    ASSERT_NE(rt, nullptr);
    EXPECT_FALSE(old);
    EXPECT_EQ(go->transform(), rt);
    EXPECT_EQ(go->GetComponent<RectTransform>(), rt);
    // A second call finds the rectangle already there and returns it rather than replacing it
    // again.
    EXPECT_EQ(RectTransform::GetOrAdd(*go), rt);
    EXPECT_EQ(child->parentRect(), rt);
    // Everything stays where it was; the anchored positions are read from there in the new rectangles.
    ExpectNear(rt->localPosition(), {10, 20, 3});
    ExpectNear(child->localPosition(), {30, 40, 0});
    // The new rectangle is 100 x 100 around its pivot, so its lower-left anchor is at (-50, -50),
    // and (30, 40) is (80, 90) away from it.
    ExpectNear(child->anchoredPosition(), {80, 90});
    // From now on the child follows its anchors.
    rt->SetSizeDelta({200, 200});
    // The lower-left anchor moves to (-100, -100), and adding (80, 90) gives (-20, -10).
    ExpectNear(child->localPosition(), {-20, -10, 0});
    ExpectNear(child->anchoredPosition(), {80, 90});
}

TEST_F(RectTransformTest, Reparent_KeepsTheAnchoredPosition_OrTheWorldPlace)
{
    RectTransform* parent = MakeParent();
    RectTransform* other = MakeRect("other", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60}});
    other->SetPosition({1000, 0, 0});
    const Placement corner{{0, 0}, {0, 0}, {0, 0}, {15, 25}, {10, 10}};

    RectTransform* local = MakeRect("local", parent, corner);
    // Without keeping the world position, the anchored offset is applied to the new parent's
    // lower-left corner: (-50, -30) + (15, 25).
    local->SetParent(other, false);
    ExpectNear(local->anchoredPosition(), {15, 25});
    ExpectNear(local->localPosition(), {-35, -5, 0});

    RectTransform* world = MakeRect("world", parent, corner);
    const Vector3 before = world->position();
    world->SetParent(other, true);
    ExpectNear(world->position(), before);
    // Here the place in the world is kept and the offset is derived from it: the new parent's
    // lower-left corner is at (1000 - 50, -30), which is subtracted.
    ExpectNear(world->anchoredPosition(), {before.x - 1000 + 50, before.y + 30});
}

TEST_F(RectTransformTest, Clone_UnderAnotherParent_KeepsItsAnchoredPositionAndSize)
{
    RectTransform* parent = MakeParent();
    RectTransform* other = MakeRect("other", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60}});
    RectTransform* original = MakeRect("original", parent, {{1, 1}, {1, 1}, {1, 1}, {-5, -6}, {20, 30}});
    RectTransform* inner = MakeRect("inner", original, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-4, -4}});

    RectTransform* copy = engine::Object::Instantiate(original, other, false);

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parentRect(), other);
    ExpectNear(copy->anchoredPosition(), {-5, -6});
    ExpectNear(copy->sizeDelta(), {20, 30});
    // The new parent's upper-right corner is (50, 30). The pivot goes to (45, 24), and taking off
    // the size of 20 x 30 leaves (25, -6).
    ExpectNear(InParent(*copy), {25, -6, 20, 30});
    // Find is asked on the copy, so this has to be the cloned child, and it must have come out as
    // a RectTransform too.
    auto* copyInner = dynamic_cast<RectTransform*>(copy->Find("inner"));
    ASSERT_NE(copyInner, nullptr);
    ExpectNear(copyInner->rect(), inner->rect());
    EXPECT_NE(copyInner, inner);
}

} // namespace
} // namespace ui::testing
