/*
 * Keeps one process-wide list of weighed due times and destroys, in rounds, the objects whose time
 * has come. Add stamps entries with the scaled clock, so DestroyDue has to be given a time from
 * that same clock.
 */
#include "platform/engine/DestroyQueue.h"

#include "platform/engine/Time.h"

namespace engine {

std::vector<DestroyQueue::Entry>& DestroyQueue::Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

void DestroyQueue::Add(Object& obj, float delay)
{
    // At time 10 a delay of 0.5 is due at 10.5, and a delay of 0 at 10.
    const double now = Time::timeAsDouble();
    if (delay <= 0.0f) {
        obj.MarkDestroyPending();
        Entries().push_back({Ref<Object>(&obj), now});
    } else {
        Entries().push_back({Ref<Object>(&obj), now + static_cast<double>(delay)});
    }
}

void DestroyQueue::DestroyDue(double scaledTime)
{
    // Rounds bound the work when OnDestroy keeps destroying: what is still queued after them waits for
    // the next frame.
    constexpr int kMaxRounds = 16;
    for (int round = 0; round < kMaxRounds; ++round) {
        std::vector<Entry>& entries = Entries();
        std::vector<Ref<Object>> due;
        std::vector<Entry> later;
        for (Entry& entry : entries) {
            if (!entry.target) {
                continue;
            }
            if (entry.due <= scaledTime) {
                due.push_back(entry.target);
            } else {
                later.push_back(entry);
            }
        }
        // Swapped in before anything is destroyed, so objects queued by the callbacks join the
        // live list and are seen by the next round.
        entries.swap(later);
        if (due.empty()) {
            return;
        }
        for (const Ref<Object>& target : due) {
            // Checked again, since an earlier destruction in this round may have taken this target
            // with it.
            if (Object* obj = target.get()) {
                obj->DestroyNow();
            }
        }
    }
}

void DestroyQueue::Clear() noexcept
{
    Entries().clear();
}

} // namespace engine
