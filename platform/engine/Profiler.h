#pragma once
// The engine's memory counters, in bytes, read from the process's allocator. There is no managed heap in
// this runtime, so its two counters read 0.

#include <cstdint>

namespace engine {

class Profiler
{
public:
    Profiler() = delete;

    // Bytes in use by allocations.
    static int64_t GetTotalAllocatedMemoryLong();
    // Bytes the allocator holds from the system, in use or not.
    static int64_t GetTotalReservedMemoryLong();
    // Reserved bytes not in use.
    static int64_t GetTotalUnusedReservedMemoryLong();
    static int64_t GetMonoHeapSizeLong();
    static int64_t GetMonoUsedSizeLong();
};

} // namespace engine
