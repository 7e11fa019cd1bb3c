#pragma once
// The queues of the canvas update, run once per frame before drawing (and by Canvas::ForceUpdateCanvases):
// first every queued layout element, parents before children, through the Prelayout, Layout and PostLayout
// stages, then every queued graphic through PreRender and LatePreRender. An element is queued once per
// update however often it registers; destroyed elements are skipped. Registrations made while the layout
// stages run (a layout that changes a size, which dirties a group) wait for the next update, so each
// update settles in one pass; graphics registered during the layout stages are rebuilt in the same update.

#include "platform/base/Lifetime.h"
#include "platform/ui/ICanvasElement.h"

#include <vector>

namespace ui {

class CanvasUpdateRegistry
{
public:
    static CanvasUpdateRegistry& Instance();
    CanvasUpdateRegistry(const CanvasUpdateRegistry&) = delete;
    CanvasUpdateRegistry& operator=(const CanvasUpdateRegistry&) = delete;

    // Queues an element; `owner` is what the element's liveness is read from (the component itself). False
    // when it was queued already.
    static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement& element, const base::Trackable& owner);
    static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement& element, const base::Trackable& owner);
    // Takes the element out of both queues (an element that goes away must).
    static void UnRegisterCanvasElementForRebuild(const ICanvasElement& element);
    static bool IsRebuildingLayout() { return Instance().m_performingLayout; }
    static bool IsRebuildingGraphics() { return Instance().m_performingGraphics; }

    // Runs the update: layouts, then graphics. Does nothing when called from inside an update.
    void PerformUpdate();
    // Elements waiting in each queue.
    std::size_t layoutQueueSize() const noexcept { return m_layout.size() + m_nextLayout.size(); }
    std::size_t graphicQueueSize() const noexcept { return m_graphics.size(); }

private:
    struct Entry
    {
        ICanvasElement* element;
        base::LifeToken alive;
    };

    CanvasUpdateRegistry();
    static bool Add(std::vector<Entry>& queue, ICanvasElement& element, const base::Trackable& owner);
    void Clear() noexcept;

    std::vector<Entry> m_layout;
    std::vector<Entry> m_nextLayout;
    std::vector<Entry> m_graphics;
    bool m_performingLayout = false;
    bool m_performingGraphics = false;
};

} // namespace ui
