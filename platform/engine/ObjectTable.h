#pragma once
// Identity and storage of every engine Object. Each object takes a slot whose generation cell lives in a
// chunk that is never moved or freed, so a Ref can hold a pointer to the cell and test liveness with one
// load and compare. Destroying an object bumps its cell (every Ref reads empty from then on) and frees the
// slot for reuse; the memory itself goes to a graveyard that the loop empties at the end of the frame, so
// code still running inside a destroyed object's callback never touches freed memory.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Object;

class ObjectTable
{
public:
    // The process-wide table (main thread only).
    static ObjectTable& Instance();

    // Gives obj a slot, an instance id and its generation; called by Object's constructor.
    void Register(Object& obj);
    // The engine owns obj's memory from now on; it is freed after Retire and the next Flush.
    void Adopt(Object& obj);
    // Ends obj's identity: its Refs read empty and its slot is reused. Owned memory moves to the graveyard.
    void Retire(Object& obj) noexcept;
    // Ends obj's identity without touching its memory; Object's destructor uses it.
    void Unregister(Object& obj) noexcept;
    // Frees the memory of retired objects.
    void Flush() noexcept;
    // Retires and frees every owned object at once, without any callback, and returns how many there
    // were. Objects the engine does not own are only unregistered.
    std::size_t DeleteAll() noexcept;

    // Objects registered and not yet retired.
    std::size_t LiveCount() const noexcept { return m_liveCount; }
    // Every live object, in slot order.
    std::vector<Object*> LiveObjects() const;

private:
    static constexpr std::size_t kChunkSize = 4096;

    ObjectTable() = default;
    // Bumps the cell and frees the slot; returns whether the engine owned the object.
    bool Release(Object& obj) noexcept;
    uint32_t* Cell(uint32_t slot) const noexcept { return &m_chunks[slot / kChunkSize][slot % kChunkSize]; }

    std::vector<std::unique_ptr<uint32_t[]>> m_chunks;
    std::vector<Object*> m_objects;
    std::vector<bool> m_owned;
    std::vector<uint32_t> m_freeSlots;
    std::vector<std::unique_ptr<Object>> m_graveyard;
    std::size_t m_liveCount = 0;
    int32_t m_nextInstanceId = 1;
};

} // namespace engine
