/*
 * Keeps layout and graphic elements queued until the next frame's render hook, then rebuilds them
 * in stages. Registration appends an entry with a life token; PerformUpdate takes a whole queue at
 * once and checks the tokens before each call, because one rebuild may destroy another element.
 * The two performing flags block nested updates and steer layout registrations to a second queue.
 * A loop reset empties everything.
 */
#include "platform/ui/CanvasUpdateRegistry.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <exception>

namespace ui {

namespace {

// Counts the transform itself and its ancestors: null gives 0, a root 1, its child 2. A parent
// therefore sorts before its children.
int Depth(const engine::Transform* t)
{
    int depth = 0;
    for (; t != nullptr; t = t->parent()) {
        ++depth;
    }
    return depth;
}

// Logs an exception and carries on, so one failing element neither stops the others nor leaves a
// performing flag set, which would make every later PerformUpdate return at once.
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

// The hooks are added when Instance is first called. They capture this, which stays valid because
// the registry is a function-local static.
CanvasUpdateRegistry::CanvasUpdateRegistry()
{
    engine::Loop::AddFrameHook(engine::FrameHookPoint::BeforeRender, [this] { PerformUpdate(); });
    engine::Loop::AddResetHook([this] { Clear(); });
}

bool CanvasUpdateRegistry::Queue::Add(ICanvasElement& element, const base::Trackable& owner)
{
    // For an address already present, try_emplace leaves the stored position alone, and that
    // position finds the earlier entry.
    const auto [at, added] = index.try_emplace(&element, entries.size());
    if (!added) {
        Entry& entry = entries[at->second];
        if (entry.alive.Alive()) {
            return false;
        }
        // A dead entry at this address: another object (or the same one again) takes a new place.
        at->second = entries.size();
    }
    entries.push_back(Entry{&element, owner.Token()});
    return true;
}

void CanvasUpdateRegistry::Queue::Withdraw(const ICanvasElement& element) noexcept
{
    const auto at = index.find(&element);
    if (at != index.end()) {
        // The entry is blanked in place instead of erased: erasing entry 0 of three would shift
        // the others and make their positions in index wrong.
        entries[at->second].alive = base::LifeToken();
        index.erase(at);
    }
}

std::vector<CanvasUpdateRegistry::Entry> CanvasUpdateRegistry::Queue::Take() noexcept
{
    std::vector<Entry> taken = std::move(entries);
    // The positions in index refer to the vector just moved out, so both must be emptied together
    // before the next Add.
    clear();
    return taken;
}

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement& element, const base::Trackable& owner)
{
    CanvasUpdateRegistry& registry = Instance();
    return (registry.m_performingLayout ? registry.m_nextLayout : registry.m_layout).Add(element, owner);
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement& element, const base::Trackable& owner)
{
    return Instance().m_graphics.Add(element, owner);
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(const ICanvasElement& element)
{
    CanvasUpdateRegistry& registry = Instance();
    for (Queue* queue : {&registry.m_layout, &registry.m_nextLayout, &registry.m_graphics}) {
        queue->Withdraw(element);
    }
}

void CanvasUpdateRegistry::PerformUpdate()
{
    if (m_performingLayout || m_performingGraphics) {
        return;
    }
    m_performingLayout = true;
    std::vector<Entry> layout = m_layout.Take();
    // Dead entries go first, because the depth pass below dereferences every element that remains.
    std::erase_if(layout, [](const Entry& e) { return !e.alive.Alive() || e.element->IsDestroyed(); });
    std::vector<std::pair<int, std::size_t>> order;
    order.reserve(layout.size());
    for (std::size_t i = 0; i < layout.size(); ++i) {
        order.emplace_back(Depth(layout[i].element->transform()), i);
    }
    // Equal depths keep their registration order: depths 3, 1, 3 at positions 0, 1, 2 run as 1, 0,
    // 2.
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
    // m_layout was emptied by Take, so the swap makes the registrations gathered during the layout
    // stages the queue of the next update.
    std::swap(m_layout, m_nextLayout);
    m_nextLayout.clear();
    m_performingLayout = false;

    m_performingGraphics = true;
    // Taken only after the layout stages, so graphics they dirtied are included; a graphic
    // registered from here on waits for the next update.
    std::vector<Entry> graphics = m_graphics.Take();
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
