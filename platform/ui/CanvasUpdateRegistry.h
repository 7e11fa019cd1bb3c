#pragma once
// The queues of the canvas update, run once per frame before drawing (and by Canvas::ForceUpdateCanvases):
// first every queued layout element, parents before children, through the Prelayout, Layout and PostLayout
// stages, then every queued graphic through PreRender and LatePreRender. An element is queued once per
// update however often it registers; destroyed elements are skipped. Registrations made while the layout
// stages run (a layout that changes a size, which dirties a group) wait for the next update, so each
// update settles in one pass; graphics registered during the layout stages are rebuilt in the same update.

#include "platform/base/Lifetime.h"
#include "platform/ui/ICanvasElement.h"

#include <unordered_map>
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
    // Entries in order, and where each element stands (an element whose entry died may come again).
    struct Queue
    {
        std::vector<Entry> entries;
        std::unordered_map<const ICanvasElement*, std::size_t> index;

        bool Add(ICanvasElement& element, const base::Trackable& owner);
        void Withdraw(const ICanvasElement& element) noexcept;
        std::vector<Entry> Take() noexcept;
        std::size_t size() const noexcept { return entries.size(); }
        void clear() noexcept
        {
            entries.clear();
            index.clear();
        }
    };

    CanvasUpdateRegistry();
    void Clear() noexcept;

    Queue m_layout;
    Queue m_nextLayout;
    Queue m_graphics;
    bool m_performingLayout = false;
    bool m_performingGraphics = false;
};

} // namespace ui
