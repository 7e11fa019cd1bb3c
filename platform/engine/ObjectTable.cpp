/*
 * Hands out slots to objects and takes them back, reusing freed slots before growing. Release does
 * the shared work of ending an identity; Retire and DeleteAll also pass owned memory to the
 * graveyard, which Flush empties, while Unregister leaves memory alone. An object's null cell
 * pointer marks it as already released.
 */
#include "platform/engine/ObjectTable.h"

#include "platform/engine/Object.h"

namespace engine {

ObjectTable& ObjectTable::Instance()
{
    static ObjectTable table;
    return table;
}

void ObjectTable::Register(Object& obj)
{
    uint32_t slot;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_objects.size());
        // Slots 0 to 4095 share the first chunk; slot 4096 leaves remainder 0 and adds the second,
        // so Cell finds storage for it.
        if (slot % kChunkSize == 0) {
            m_chunks.push_back(std::make_unique<uint32_t[]>(kChunkSize));
        }
        m_objects.push_back(nullptr);
        m_owned.push_back(false);
    }
    m_objects[slot] = &obj;
    m_owned[slot] = false;
    obj.m_slot = slot;
    obj.m_cell = Cell(slot);
    // Taken from the cell, not reset: a reused slot carries on from the value its last Release
    // left.
    obj.m_generation = *obj.m_cell;
    obj.m_instanceId = m_nextInstanceId++;
    ++m_liveCount;
}

void ObjectTable::Adopt(Object& obj)
{
    if (obj.m_cell != nullptr) {
        m_owned[obj.m_slot] = true;
    }
}

bool ObjectTable::Release(Object& obj) noexcept
{
    const uint32_t slot = obj.m_slot;
    // A cell never returns to an earlier value (short of 2^32 reuses), so stale Refs stay empty.
    ++*obj.m_cell;
    obj.m_cell = nullptr;
    // Read before the slot is cleared below, as the callers need it to decide who frees the
    // memory.
    const bool owned = m_owned[slot];
    m_objects[slot] = nullptr;
    m_owned[slot] = false;
    m_freeSlots.push_back(slot);
    --m_liveCount;
    return owned;
}

void ObjectTable::Retire(Object& obj) noexcept
{
    if (obj.m_cell != nullptr && Release(obj)) {
        m_graveyard.emplace_back(&obj);
    }
}

void ObjectTable::Unregister(Object& obj) noexcept
{
    if (obj.m_cell != nullptr) {
        Release(obj);
    }
}

std::size_t ObjectTable::DeleteAll() noexcept
{
    std::size_t deleted = 0;
    // Unowned objects are released as well but not counted, because their memory belongs to
    // someone else.
    for (std::size_t slot = 0; slot < m_objects.size(); ++slot) {
        Object* obj = m_objects[slot];
        if (obj == nullptr) {
            continue;
        }
        if (Release(*obj)) {
            m_graveyard.emplace_back(obj);
            ++deleted;
        }
    }
    Flush();
    return deleted;
}

void ObjectTable::Flush() noexcept
{
    // Destructors of freed objects must not retire others, but they may; swap so that works.
    while (!m_graveyard.empty()) {
        std::vector<std::unique_ptr<Object>> dead;
        dead.swap(m_graveyard);
        // Anything retired by these destructors lands in the now separate m_graveyard and is freed
        // on the next round.
        dead.clear();
    }
}

std::vector<Object*> ObjectTable::LiveObjects() const
{
    std::vector<Object*> live;
    live.reserve(m_liveCount);
    for (Object* obj : m_objects) {
        if (obj != nullptr) {
            live.push_back(obj);
        }
    }
    return live;
}

} // namespace engine
