/*
 * Turns canvas trees into a flat list of drawable items sorted by DrawKey. CollectAll fits each
 * root canvas and hands it to CollectRoot, which sets up the root's batch and starts the recursive
 * Visit. Matrices and rectangles pass down by value of the parent, while the batch and walk
 * counters are shared by reference, so numbering continues across siblings.
 */
#include "platform/ui/DrawOrder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace ui {

namespace {

// A group of graphics sharing one sorting layer and order. nextDepth numbers them as they are met,
// and index separates batches of the same root whose layer and order are equal.
struct Batch
{
    Canvas* sortingCanvas;
    int32_t sortingLayer;
    int32_t sortingOrder;
    int32_t index;
    int32_t nextDepth = 0;
};

// State common to one root's whole traversal; nextBatch lives here so that batch numbers stay
// unique however deeply canvases nest.
struct Walk
{
    Canvas& root;
    int32_t renderRank;
    int32_t nextBatch = 0;
    std::vector<DrawItem>& out;
};

// parentWorld times t's local matrix. Most interface objects are neither turned nor scaled: for those the
// product only moves the parent's origin, which saves building and multiplying a full matrix per object.
engine::Matrix4x4 LocalToWorld(const engine::Matrix4x4& parentWorld, const engine::Transform& t)
{
    const engine::Quaternion r = t.localRotation();
    const engine::Vector3 s = t.localScale();
    const bool plain =
        r.x == 0.0f && r.y == 0.0f && r.z == 0.0f && r.w == 1.0f && s.x == 1.0f && s.y == 1.0f && s.z == 1.0f;
    if (!plain) {
        return parentWorld * engine::Matrix4x4::TRS(t.localPosition(), r, s);
    }
    engine::Matrix4x4 world = parentWorld;
    const engine::Vector3 origin = parentWorld.MultiplyPoint3x4(t.localPosition());
    // With no turn or scale of its own, the object keeps the parent's axes, so only the
    // translation column differs.
    world.m03 = origin.x;
    world.m13 = origin.y;
    world.m23 = origin.z;
    return world;
}

void Visit(Walk& walk, engine::Transform& t, const engine::Matrix4x4& parentWorld, const engine::Rect& parentRect,
           Canvas* canvas, Batch& batch)
{
    engine::GameObject& go = *t.gameObject();
    if (!go.activeInHierarchy()) {
        return;
    }
    const engine::Matrix4x4 world = LocalToWorld(parentWorld, t);
    const auto* rt = dynamic_cast<const RectTransform*>(&t);
    // An object without a RectTransform passes an empty rectangle on to its children as their
    // parent rectangle.
    const engine::Rect rect = rt ? rt->RectIn(parentRect) : engine::Rect();

    Batch nested{nullptr, 0, 0, 0};
    Batch* current = &batch;
    if (Canvas* own = rt ? rt->enabledCanvas() : nullptr) {
        canvas = own;
        // A nested canvas that does not override sorting still becomes the canvas of the items
        // below, but they keep counting in the surrounding batch.
        if (own != &walk.root && own->overrideSorting()) {
            nested = Batch{own, own->sortingLayerValue(), own->sortingOrder(), walk.nextBatch++};
            current = &nested;
        }
    }
    const std::size_t graphics = rt ? rt->enabledGraphics().size() : 0;
    for (std::size_t i = 0; i < graphics; ++i) {
        Graphic* graphic = rt->enabledGraphics()[i].get();
        if (graphic == nullptr || !graphic->isActiveAndEnabled()) {
            continue;
        }
        DrawItem item;
        item.graphic = graphic;
        item.canvas = canvas;
        item.sortingCanvas = current->sortingCanvas;
        // For a graphic A, an overriding canvas holding N, then a graphic B, the batch and depth
        // pairs are A (0,0), N (1,0), B (0,1). With equal layer and order, N therefore draws after
        // B.
        item.key = DrawKey{walk.renderRank,          current->sortingLayer, current->sortingOrder,
                           walk.root.enableSerial(), current->index,        current->nextDepth++};
        item.localToWorld = world;
        item.rect = rect;
        walk.out.push_back(item);
    }
    for (int i = 0; i < t.childCount(); ++i) {
        Visit(walk, *t.GetChild(i), world, rect, canvas, *current);
    }
}

} // namespace

void DrawOrder::CollectRoot(Canvas& root, std::vector<DrawItem>& out)
{
    engine::Transform* t = root.transform();
    if (t == nullptr) {
        return;
    }
    const int32_t rank = root.renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    // Nested batches count from 1 because the root's own batch below takes index 0.
    Walk walk{root, rank, 1, out};
    Batch rootBatch{&root, root.sortingLayerValue(), root.sortingOrder(), 0};
    const engine::Transform* parent = t->parent();
    // The root's parent lies outside the walk, so its matrix is fetched once here; everything
    // below is derived from it.
    const engine::Matrix4x4 parentWorld = parent ? parent->localToWorldMatrix() : engine::Matrix4x4::identity();
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    const engine::Rect parentRect = rt ? rt->parentRectangle() : engine::Rect();
    Visit(walk, *t, parentWorld, parentRect, &root, rootBatch);
}

std::vector<DrawItem> DrawOrder::CollectAll()
{
    std::vector<DrawItem> items;
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        if (canvas->isRootCanvas()) {
            // Must precede the walk, which derives the rectangles below from the root's.
            canvas->UpdateRootRect();
            CollectRoot(*canvas, items);
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
    return items;
}

} // namespace ui
