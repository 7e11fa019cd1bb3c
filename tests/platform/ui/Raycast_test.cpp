/*
 * Asks the event system which graphics lie under a screen point and compares their names, topmost
 * first, with the expected list. The first test changes a scene of nested canvases, groups and
 * filters; the second changes one image and asks again without a Step in between; the third probes
 * points near the edges of turned and scaled rectangles. HitsAt carries out the query for all
 * three, using the event system made in SetUp. The looping tests raycast once before the change,
 * so results kept from that query would show up as wrong hits.
 */
#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/PointerEventData.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ui::testing {
namespace {

using engine::Vector2;

// Turns hits away while enabled.
class RejectAll : public engine::MonoBehaviour, public ICanvasRaycastFilter
{
public:
    // Added to a parent, this removes the hits of its whole subtree, as the filter case below
    // expects for "back" and "front".
    bool IsRaycastLocationValid(Vector2, const engine::Object*) const override { return false; }
};

class RaycastTest : public UiTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, before the event system is made on top of it.
        UiTest::SetUp();
        m_system = MakeEventSystem();
    }

    std::vector<std::string> HitsAt(Vector2 point)
    {
        PointerEventData data;
        data.position = point;
        std::vector<RaycastResult> hits;
        m_system->RaycastAll(data, hits);
        std::vector<std::string> names;
        for (const RaycastResult& hit : hits) {
            // A hit's index is its place in the sorted list, so it must equal the number of names
            // collected so far.
            EXPECT_EQ(hit.index, static_cast<int>(names.size()));
            names.push_back(hit.gameObject->name());
        }
        return names;
    }

    // Every object of the scene below, by name. All images cover the point (100, 100).
    //   A (overlay, order 0): back > front; N (nested, overrides sorting, order 5) > n;
    //                         M (nested, own raycaster) > m; Q (nested, no raycaster) > q
    //   B (overlay, order 1): b
    //   C (camera mode, order 10): c
    std::map<std::string, engine::GameObject*> BuildScene()
    {
        std::map<std::string, engine::GameObject*> scene;
        // Records the object under its name and hands the component back as its base type, hence
        // the casts at the calls that go on using it. Names must be unique, or a later object
        // would replace an earlier one in the map.
        auto keep = [&scene](engine::Component* c) {
            scene[c->gameObject()->name()] = c->gameObject();
            return c;
        };
        Canvas* a = static_cast<Canvas*>(keep(MakeCanvas("A", 0)));
        Image* back = static_cast<Image*>(keep(MakeImageAt("back", a, 100, 100, 200, 200)));
        // Default placement centres it on "back", so it also covers (100, 100).
        keep(MakeRect("front", back)->gameObject()->AddComponent<Image>());
        for (const char* name : {"N", "M", "Q"}) {
            // Anchors from corner to corner with no size offset make the holder fill A, so
            // positions under it match those directly under A.
            RectTransform* holder = MakeRect(name, a, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
            keep(holder);
            auto* nested = holder->gameObject()->AddComponent<Canvas>();
            if (std::string(name) == "N") {
                nested->SetOverrideSorting(true);
                nested->SetSortingOrder(5);
            }
            // Without a raycaster of its own a nested canvas is not queried, so "q" appears in
            // none of the expected lists.
            if (std::string(name) != "Q") {
                holder->gameObject()->AddComponent<GraphicRaycaster>();
            }
            // Turns the capital into its small letter: 'N' - 'A' + 'a' is 'n'.
            std::string child(1, static_cast<char>(name[0] - 'A' + 'a'));
            keep(MakeImageAt(child, holder, 100, 100, 50, 50));
        }
        Canvas* b = static_cast<Canvas*>(keep(MakeCanvas("B", 1)));
        keep(MakeImageAt("b", b, 100, 100, 50, 50));
        Canvas* c = static_cast<Canvas*>(keep(MakeCanvas("C", 10, RenderMode::ScreenSpaceCamera)));
        keep(MakeImageAt("c", c, 100, 100, 50, 50));
        return scene;
    }

    EventSystem* m_system = nullptr;
};

TEST_F(RaycastTest, Hits_ComeTopmostFirst_ThroughNestedCanvasesAndGroups)
{
    using Scene = std::map<std::string, engine::GameObject*>;
    struct Case
    {
        const char* name;
        std::function<void(Scene&)> change;
        std::vector<std::string> hits;
    };
    // In the unchanged scene n comes first through its overriding order 5, then b with order 1.
    // A's content has order 0 and goes by hierarchy: m after the images, front over its parent
    // back. The camera canvas comes last in spite of its order 10, because overlay canvases lie
    // above it.
    const std::vector<Case> cases = {
        {"drawing order", [](Scene&) {}, {"n", "b", "m", "front", "back", "c"}},
        {"a group that blocks nothing hides its subtree",
         [](Scene& s) { s["back"]->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         {"n", "b", "m", "c"}},
        {"a disabled group counts for nothing",
         [](Scene& s) {
             auto* group = s["back"]->AddComponent<CanvasGroup>();
             // The same setting as in the case before, so the disabled state alone must bring the
             // hits back.
             group->SetBlocksRaycasts(false);
             group->SetEnabled(false);
         },
         {"n", "b", "m", "front", "back", "c"}},
        {"a group that ignores its parents, and an override canvas, end the walk up",
         [](Scene& s) {
             // A's group would block everything in it. "front" escapes because its own group
             // ignores parents, and "n" because its canvas overrides sorting; "back" and "m" are
             // lost.
             s["A"]->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             s["front"]->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         {"n", "b", "front", "c"}},
        {"raycast targets only",
         [](Scene& s) { s["front"]->GetComponent<Image>()->SetRaycastTarget(false); },
         {"n", "b", "m", "back", "c"}},
        {"inactive objects and disabled graphics are not hit",
         [](Scene& s) {
             // Deactivating "back" takes its child "front" along.
             s["back"]->SetActive(false);
             s["m"]->GetComponent<Image>()->SetEnabled(false);
         },
         {"n", "b", "c"}},
        {"a disabled canvas draws nothing",
         [](Scene& s) { s["B"]->GetComponent<Canvas>()->SetEnabled(false); },
         {"n", "m", "front", "back", "c"}},
        {"an overriding canvas below its root's order",
         [](Scene& s) { s["N"]->GetComponent<Canvas>()->SetSortingOrder(-1); },
         {"b", "m", "front", "back", "n", "c"}},
        {"a filter on a parent", [](Scene& s) { s["back"]->AddComponent<RejectAll>(); }, {"n", "b", "m", "c"}},
        {"later siblings draw over earlier ones",
         [](Scene& s) { s["M"]->transform()->SetAsFirstSibling(); },
         {"n", "b", "front", "back", "m", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, since the changes are not undone.
        Scene scene = BuildScene();
        // A raycast first, so the change has to reach what the raycasters kept from it.
        HitsAt({100, 100});
        c.change(scene);
        EXPECT_EQ(HitsAt({100, 100}), c.hits);
        // Destroying the three roots takes the nested canvases and images with them, so the next
        // scene starts empty.
        for (const char* root : {"A", "B", "C"}) {
            engine::Object::DestroyImmediate(scene[root]);
        }
    }
}

TEST_F(RaycastTest, Hits_AfterAChangeInTheSameFrame_FollowTheChange)
{
    struct Case
    {
        const char* name;
        std::function<void(Canvas&, Image&)> change;
        std::vector<std::string> hits;
    };
    // The image covers 75 to 125 on both axes, so the point (100, 100) is at its centre and each
    // change has to move it well away or put something over it.
    const Case cases[] = {
        {"nothing", [](Canvas&, Image&) {}, {"w"}},
        {"moved through the transform",
         [](Canvas&, Image& w) {
             w.transform()->SetLocalPosition({300, 300, 0});
         },
         {}},
        {"moved through the anchored position",
         [](Canvas&, Image& w) {
             w.rectTransform()->SetAnchoredPosition({300, 300});
         },
         {}},
        {"its pivot moved",
         [](Canvas&, Image& w) {
             // The anchored position stays at 100 while the rectangle shifts to 100 - 1.2 * 50 =
             // 40 up to 90, which misses the point.
             w.rectTransform()->SetPivot({1.2f, 1.2f});
         },
         {}},
        {"its lower-left corner moved in",
         [](Canvas&, Image& w) {
             // The lower-left corner moves from 75 to 101, just past the point, while the
             // upper-right one stays at 125.
             w.rectTransform()->SetOffsetMin({101, 101});
         },
         {}},
        {"turned edge-on",
         [](Canvas&, Image& w) {
             // Seen from the side the rectangle has no width on the screen.
             w.transform()->SetLocalEulerAngles({0, 90, 0});
         },
         {}},
        {"a parent moved",
         [](Canvas&, Image& w) {
             w.transform()->parent()->SetLocalPosition({500, 0, 0});
         },
         {}},
        {"a new image on top", [](Canvas& c, Image&) { MakeImageAt("new", &c, 100, 100, 10, 10); }, {"new", "w"}},
        {"destroyed", [](Canvas&, Image& w) { engine::Object::DestroyImmediate(w.gameObject()); }, {}},
        {"its graphic destroyed", [](Canvas&, Image& w) { engine::Object::DestroyImmediate(&w); }, {}},
        {"the canvas scaled", [](Canvas& c, Image&) { c.SetScaleFactor(2); }, {}},
        // The centred image reaches (100, 100) once the canvas is fitted to the smaller screen.
        {"the screen resized", [](Canvas&, Image&) { engine::Screen::SetResolution(200, 200); }, {"centred", "w"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas("canvas");
        RectTransform* holder = MakeRect("holder", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        Image* w = MakeImageAt("w", holder, 100, 100, 50, 50);
        MakeRect("centred", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20}})
            ->gameObject()
            ->AddComponent<Image>();
        // Confirms the start and fills whatever the raycaster keeps. "centred" must not be hit
        // yet, as it sits at the middle of the larger screen.
        ASSERT_EQ(HitsAt({100, 100}), std::vector<std::string>{"w"});
        c.change(*canvas, *w);
        // No Step has run since the change, so the query itself has to notice it.
        EXPECT_EQ(HitsAt({100, 100}), c.hits);
        engine::Object::DestroyImmediate(canvas->gameObject());
        // The resolution outlives the canvas, so it is put back after each case, including the one
        // that resized the screen.
        engine::Screen::SetResolution(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
    }
}

TEST_F(RaycastTest, HitTest_FollowsTheRectangleThroughTurnsAndScales)
{
    Canvas* canvas = MakeCanvas("canvas");
    // A 100 x 100 square at (200, 200), turned 45 degrees: a diamond reaching 70.7 px from its centre.
    Image* diamond = MakeImageAt("diamond", canvas, 200, 200, 100, 100);
    diamond->transform()->SetLocalEulerAngles({0, 0, 45});
    // A 40 x 40 square at (500, 200) under a parent scaled 2: it covers 460..540.
    RectTransform* scaled = MakeRect("scaled", canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {500, 200}, {0, 0}});
    scaled->transform()->SetLocalScale({2, 2, 1});
    MakeImageAt("small", scaled, 0, 0, 40, 40);
    // Turned away from the screen.
    Image* away = MakeImageAt("away", canvas, 200, 450, 100, 100);
    away->transform()->SetLocalEulerAngles({0, 180, 0});

    struct Case
    {
        Vector2 point;
        std::vector<std::string> hits;
    };
    // The diamond holds points whose distances across and up from its centre add up to less than
    // 70.7. (200, 265) gives 0 + 65 and is in; (245, 245) gives 45 + 45 = 90 and is out, though
    // within 50 on either axis.
    const Case cases[] = {
        {{200, 265}, {"diamond"}}, // inside the top corner
        {{245, 245}, {}},          // inside the unturned square, outside the diamond
        {{455, 200}, {}},          // left of the scaled square
        {{465, 235}, {"small"}},   // inside it
        {{540, 200}, {}},          // its right edge is not part of it
        {{200, 450}, {}},          // the back of a turned-away graphic
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.point.x) + "," + ::testing::PrintToString(c.point.y));
        EXPECT_EQ(HitsAt(c.point), c.hits);
    }

    // The same point misses in the table above, so the turned-away image is still there and was
    // skipped because of this setting alone.
    canvas->GetComponent<GraphicRaycaster>()->SetIgnoreReversedGraphics(false);
    EXPECT_EQ(HitsAt({200, 450}), std::vector<std::string>{"away"});
}

} // namespace
} // namespace ui::testing
