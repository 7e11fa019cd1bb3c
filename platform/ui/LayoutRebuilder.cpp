/*
 * Queues and runs layout passes over trees of rectangles. A marked rectangle is traced up to its
 * layout root, and a rebuilder for that root joins a shared pending list and is registered with
 * the canvas update, unless one is already waiting. Rebuild then makes four walks in a fixed
 * order: horizontal sizes, widths, vertical sizes, heights. LayoutComplete takes the rebuilder off
 * the list, which destroys it. An immediate rebuild makes the same walks with a local object that
 * never enters the list.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutGroup.h"
#include "platform/ui/ILayoutSelfController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace ui {

namespace {

// The rebuilders waiting for the canvas update, one per layout root.
std::vector<std::unique_ptr<LayoutRebuilder>>& Pending()
{
    // The vector is allocated once and not deleted, so the pointer held by the reset hook stays
    // valid; a reset only empties it.
    static std::vector<std::unique_ptr<LayoutRebuilder>>* pending = [] {
        auto* list = new std::vector<std::unique_ptr<LayoutRebuilder>>();
        engine::Loop::AddResetHook([list] { list->clear(); });
        return list;
    }();
    return *pending;
}

// A component that is not a Behaviour has no enabled state and counts as enabled.
bool Enabled(const engine::Component* component)
{
    const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

// The enabled components of rect's object that are a T, in component order.
template <class T> std::vector<T*> EnabledOf(const RectTransform& rect)
{
    std::vector<T*> found;
    if (engine::GameObject* go = rect.gameObject()) {
        for (engine::Component* component : go->components()) {
            if (auto* typed = dynamic_cast<T*>(component); typed != nullptr && Enabled(component)) {
                found.push_back(typed);
            }
        }
    }
    return found;
}

template <class T> bool HasEnabled(const RectTransform& rect)
{
    return !EnabledOf<T>(rect).empty();
}

// Visits children before the rectangle's own elements, so a group can add up sizes its children
// have just computed. With a group on G and plain children A and B, the order is A, B, G, and the
// children of A are not visited.
template <class F> void PerformLayoutCalculation(RectTransform* rect, F&& action)
{
    if (rect == nullptr) {
        return;
    }
    const std::vector<ILayoutElement*> elements = EnabledOf<ILayoutElement>(*rect);
    // Only a group needs its children's sizes first.
    if (HasEnabled<ILayoutGroup>(*rect)) {
        for (int i = 0; i < rect->childCount(); ++i) {
            // A child without a RectTransform casts to null, so the call returns at once and its
            // subtree is skipped.
            PerformLayoutCalculation(dynamic_cast<RectTransform*>(rect->GetChild(i)), action);
        }
    }
    for (ILayoutElement* element : elements) {
        action(*element);
    }
}

template <class F> void PerformLayoutControl(RectTransform* rect, F&& action)
{
    if (rect == nullptr) {
        return;
    }
    const std::vector<ILayoutController*> controllers = EnabledOf<ILayoutController>(*rect);
    if (controllers.empty()) {
        return;
    }
    // Self controllers go first because they may change this rectangle's own size, which the
    // groups then divide among the children.
    for (ILayoutController* controller : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(controller) != nullptr) {
            action(*controller);
        }
    }
    for (ILayoutController* controller : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(controller) == nullptr) {
            action(*controller);
        }
    }
    for (int i = 0; i < rect->childCount(); ++i) {
        PerformLayoutControl(dynamic_cast<RectTransform*>(rect->GetChild(i)), action);
    }
}

} // namespace

LayoutRebuilder::LayoutRebuilder(RectTransform* root) : m_root(root) {}

engine::Transform* LayoutRebuilder::transform() const
{
    return m_root.get();
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect)
{
    if (rect == nullptr || rect->gameObject() == nullptr) {
        return;
    }
    RectTransform* root = rect;
    // The climb stops at the first parent without an enabled group. With groups on A and B in A >
    // B > C, marking C gives root A; without the group on B, the root stays C even though A has
    // one.
    for (RectTransform* parent = rect->parentRect(); parent != nullptr && HasEnabled<ILayoutGroup>(*parent);
         parent = parent->parentRect()) {
        root = parent;
    }
    // With no group above, only a controller on the rectangle itself could apply the computed
    // sizes, so without one there is nothing to queue.
    if (root == rect && !HasEnabled<ILayoutController>(*rect)) {
        return;
    }
    MarkLayoutRootForRebuild(root);
}

void LayoutRebuilder::MarkLayoutRootForRebuild(RectTransform* root)
{
    auto& pending = Pending();
    std::erase_if(pending, [](const auto& rebuilder) { return rebuilder->IsDestroyed(); });
    for (const auto& rebuilder : pending) {
        // One that has run already is done with; a change it caused needs a rebuild of its own.
        if (rebuilder->m_root.get() == root && !rebuilder->m_started) {
            return;
        }
    }
    pending.push_back(std::unique_ptr<LayoutRebuilder>(new LayoutRebuilder(root)));
    // The registry is given the heap object, not the list slot, so growth of the vector does not
    // move it.
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*pending.back(), *pending.back());
}

// A rebuilder already queued for the same rectangle is left in place and still runs later.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect)
{
    LayoutRebuilder rebuilder(rect);
    rebuilder.Rebuild(CanvasUpdate::Layout);
}

void LayoutRebuilder::Rebuild(CanvasUpdate executing)
{
    if (executing != CanvasUpdate::Layout) {
        return;
    }
    m_started = true;
    RectTransform* root = m_root.get();
    // Widths are set before vertical sizes are asked for, because a height can depend on the final
    // width, as with wrapped text.
    PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::LayoutComplete()
{
    // The last thing that touches this rebuilder: it leaves the pending list (and memory) here.
    auto& pending = Pending();
    const auto it = std::find_if(pending.begin(), pending.end(), [this](const auto& r) { return r.get() == this; });
    if (it != pending.end()) {
        // Ownership moves to a local so the list entry is gone before the object is destroyed at
        // the end of this block. No member may be used after that.
        std::unique_ptr<LayoutRebuilder> self = std::move(*it);
        pending.erase(it);
    }
}

} // namespace ui
