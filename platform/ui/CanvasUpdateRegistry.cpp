#include "platform/ui/CanvasUpdateRegistry.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <exception>

namespace ui {

namespace {

int Depth(const engine::Transform* t)
{
    int depth = 0;
    for (; t != nullptr; t = t->parent()) {
        ++depth;
    }
    return depth;
}

template <class F> void Guarded(F&& f) noexcept
{
    try {
        f();
    } catch (...) {
        engine::Debug::LogException(std::current_exception());
    }
}

} // namespace

CanvasUpdateRegistry& CanvasUpdateRegistry::Instance()
{
    static CanvasUpdateRegistry registry;
    return registry;
}

CanvasUpdateRegistry::CanvasUpdateRegistry()
{
    engine::Loop::AddFrameHook(engine::FrameHookPoint::BeforeRender, [this] { PerformUpdate(); });
    engine::Loop::AddResetHook([this] { Clear(); });
}

bool CanvasUpdateRegistry::Add(std::vector<Entry>& queue, ICanvasElement& element, const base::Trackable& owner)
{
    for (const Entry& entry : queue) {
        if (entry.element == &element && entry.alive.Alive()) {
            return false;
        }
    }
    queue.push_back(Entry{&element, owner.Token()});
    return true;
}

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement& element, const base::Trackable& owner)
{
    CanvasUpdateRegistry& registry = Instance();
    return Add(registry.m_performingLayout ? registry.m_nextLayout : registry.m_layout, element, owner);
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement& element, const base::Trackable& owner)
{
    return Add(Instance().m_graphics, element, owner);
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(const ICanvasElement& element)
{
    CanvasUpdateRegistry& registry = Instance();
    for (std::vector<Entry>* queue : {&registry.m_layout, &registry.m_nextLayout, &registry.m_graphics}) {
        for (Entry& entry : *queue) {
            if (entry.element == &element) {
                entry.alive = base::LifeToken();
            }
        }
    }
}

void CanvasUpdateRegistry::PerformUpdate()
{
    if (m_performingLayout || m_performingGraphics) {
        return;
    }
    m_performingLayout = true;
    std::vector<Entry> layout = std::move(m_layout);
    m_layout.clear();
    std::erase_if(layout, [](const Entry& e) { return !e.alive.Alive() || e.element->IsDestroyed(); });
    std::vector<std::pair<int, std::size_t>> order;
    order.reserve(layout.size());
    for (std::size_t i = 0; i < layout.size(); ++i) {
        order.emplace_back(Depth(layout[i].element->transform()), i);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (CanvasUpdate stage : {CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout}) {
        for (const auto& [depth, index] : order) {
            const Entry& entry = layout[index];
            if (entry.alive.Alive()) {
                Guarded([&] { entry.element->Rebuild(stage); });
            }
        }
    }
    for (const auto& [depth, index] : order) {
        const Entry& entry = layout[index];
        if (entry.alive.Alive()) {
            Guarded([&] { entry.element->LayoutComplete(); });
        }
    }
    m_layout = std::move(m_nextLayout);
    m_nextLayout.clear();
    m_performingLayout = false;

    m_performingGraphics = true;
    std::vector<Entry> graphics = std::move(m_graphics);
    m_graphics.clear();
    for (CanvasUpdate stage : {CanvasUpdate::PreRender, CanvasUpdate::LatePreRender}) {
        for (const Entry& entry : graphics) {
            if (entry.alive.Alive() && !entry.element->IsDestroyed()) {
                Guarded([&] { entry.element->Rebuild(stage); });
            }
        }
    }
    for (const Entry& entry : graphics) {
        if (entry.alive.Alive() && !entry.element->IsDestroyed()) {
            Guarded([&] { entry.element->GraphicUpdateComplete(); });
        }
    }
    m_performingGraphics = false;
}

void CanvasUpdateRegistry::Clear() noexcept
{
    m_layout.clear();
    m_nextLayout.clear();
    m_graphics.clear();
    m_performingLayout = false;
    m_performingGraphics = false;
}

} // namespace ui
