#pragma once
// Rebuilds the layout of one tree. Marking a rectangle finds its layout root (the topmost of the
// rectangle and the enabled layout groups above it) and queues one rebuilder for that root with the canvas
// update. A rebuild first asks every layout element for its horizontal sizes (children first, going down
// only through objects with a layout group), then lets the controllers set widths (self controllers before
// groups, parents before children, going down only through objects with a controller), then does the same
// for heights.

#include "platform/base/Lifetime.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ICanvasElement.h"

namespace ui {

class RectTransform;

class LayoutRebuilder final : public ICanvasElement, public base::Trackable
{
public:
    // Queues the rebuild of rect's layout root; does nothing for a rect that is neither under an enabled
    // layout group nor has a layout controller itself.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Rebuilds rect's own layout at once (rect as the root).
    static void ForceRebuildLayoutImmediate(RectTransform* rect);

    void Rebuild(CanvasUpdate executing) override;
    engine::Transform* transform() const override;
    void LayoutComplete() override;
    bool IsDestroyed() const override { return !m_root; }

private:
    explicit LayoutRebuilder(RectTransform* root);
    static void MarkLayoutRootForRebuild(RectTransform* root);

    engine::Ref<RectTransform> m_root;
    bool m_started = false;
};

} // namespace ui
