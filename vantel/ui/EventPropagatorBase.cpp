/*
 * Finds what lies behind an object under the pointer and delivers the object's event there. Relay
 * casts a ray, resolves each hit to its receiver, narrows the hits to candidates and then
 * delivers. A receiver may itself be a relay and call back in during delivery, so the owners and
 * receivers in progress are kept in one list that all nested relays share.
 */
#include "vantel/ui/EventPropagatorBase.h"

#include "platform/engine/Ref.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

#include <algorithm>
#include <vector>

namespace QX::Vantel::UI {

namespace {

// An object handling an event somewhere up the running relays: the owners and the receivers being given it.
struct Handling
{
    std::type_index type;
    // Compared by address, so it identifies this very event object, not one with equal contents.
    const ui::PointerEventData* data;
    const engine::GameObject* object;
};

std::vector<Handling>& HandlingNow()
{
    // A function-level static, so that a nested relay sees the entries of the relays that called
    // it; it works as a stack and has no locking.
    static std::vector<Handling> handling;
    return handling;
}

bool IsHandling(const std::type_index& type, const ui::PointerEventData& data, const engine::GameObject* object)
{
    const std::vector<Handling>& handling = HandlingNow();
    return std::any_of(handling.begin(), handling.end(),
                       [&](const Handling& h) { return h.type == type && h.data == &data && h.object == object; });
}

// Takes its entry off again however the delivery ends.
class HandlingScope
{
public:
    HandlingScope(const std::type_index& type, const ui::PointerEventData& data, const engine::GameObject* object)
    {
        HandlingNow().push_back({type, &data, object});
    }
    // Removes the last entry, which is this scope's own because scopes nest and end in reverse
    // order, also when a handler throws.
    ~HandlingScope() { HandlingNow().pop_back(); }
    HandlingScope(const HandlingScope&) = delete;
    HandlingScope& operator=(const HandlingScope&) = delete;
};

struct Hit
{
    // Held as references rather than raw pointers because a handler may destroy objects while
    // later hits are still waiting.
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::GameObject> receiver;
};

} // namespace

void EventPropagatorBase::Relay(engine::GameObject* owner, ui::PointerEventData& eventData, const Kind& kind,
                                bool propagatorToAll)
{
    ui::EventSystem* eventSystem = ui::EventSystem::current();
    if (owner == nullptr || eventSystem == nullptr) {
        return;
    }
    std::vector<ui::RaycastResult> results;
    eventSystem->RaycastAll(eventData, results);
    std::vector<Hit> hits;
    hits.reserve(results.size());
    for (const ui::RaycastResult& result : results) {
        if (engine::GameObject* go = result.gameObject.get()) {
            hits.push_back({go, kind.receiverOf(go)});
        }
    }

    // A child without a handler of its own resolves to the owner as receiver, so it counts as the
    // owner's hit too.
    const auto isOwners = [owner](const Hit& hit) { return hit.object.get() == owner || hit.receiver.get() == owner; };
    // These pointers are only compared, never followed.
    std::vector<const engine::GameObject*> frontReceivers;
    std::size_t i = 0;
    for (; i < hits.size() && !isOwners(hits[i]); ++i) {
        if (engine::GameObject* receiver = hits[i].receiver.get()) {
            frontReceivers.push_back(receiver);
        }
    }
    for (; i < hits.size() && isOwners(hits[i]); ++i) {
    }
    const auto isFront = [&frontReceivers](const engine::GameObject* go) {
        return go != nullptr && std::find(frontReceivers.begin(), frontReceivers.end(), go) != frontReceivers.end();
    };
    // Example: with hits A, owner, A's label, B, the first loop remembers A, the second passes the
    // owner and this one passes the label, as its receiver is A; B remains as the candidate.
    for (; i < hits.size() && (isFront(hits[i].object.get()) || isFront(hits[i].receiver.get())); ++i) {
    }
    std::vector<Hit> candidates(hits.begin() + static_cast<std::ptrdiff_t>(i), hits.end());
    // Also reached when the owner is not under the pointer at all, since the first loop then runs
    // to the end; the owner itself is still excluded below.
    if (candidates.empty()) {
        candidates = hits;
    }

    // Marks the owner for the whole relay, so a receiver that relays in turn cannot hand the event
    // back to it.
    const HandlingScope owning(kind.type, eventData, owner);
    for (const Hit& candidate : candidates) {
        engine::GameObject* receiver = candidate.receiver.get();
        if (candidate.object.get() == owner || receiver == owner || receiver == nullptr ||
            IsHandling(kind.type, eventData, receiver)) {
            continue;
        }
        {
            // The inner block ends this entry before the next candidate is looked at, so it blocks
            // only relays nested in this delivery.
            const HandlingScope receiving(kind.type, eventData, receiver);
            kind.deliver(receiver, eventData);
        }
        if (!propagatorToAll) {
            return;
        }
    }
}

} // namespace QX::Vantel::UI
