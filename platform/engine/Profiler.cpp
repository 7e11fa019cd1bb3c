/*
 * Takes a fresh mallinfo2 snapshot from glibc on each call for a memory counter, so two counters
 * read in turn may describe different moments.
 */
#include "platform/engine/Profiler.h"

#include <malloc.h>

namespace engine {

namespace {

struct MallocFigures
{
    int64_t allocated = 0;
    int64_t reserved = 0;
};

MallocFigures Read()
{
    const struct mallinfo2 info = mallinfo2();
    MallocFigures figures;
    // Blocks served by mmap (hblkhd) lie outside the arena, so both sums add them: uordblks 60,
    // arena 100 and hblkhd 40 give 100 in use of 140 reserved.
    figures.allocated = static_cast<int64_t>(info.uordblks + info.hblkhd);
    figures.reserved = static_cast<int64_t>(info.arena + info.hblkhd);
    return figures;
}

} // namespace

int64_t Profiler::GetTotalAllocatedMemoryLong()
{
    return Read().allocated;
}

int64_t Profiler::GetTotalReservedMemoryLong()
{
    return Read().reserved;
}

int64_t Profiler::GetTotalUnusedReservedMemoryLong()
{
    const MallocFigures figures = Read();
    return figures.reserved > figures.allocated ? figures.reserved - figures.allocated : 0;
}

int64_t Profiler::GetMonoHeapSizeLong()
{
    return 0;
}

int64_t Profiler::GetMonoUsedSizeLong()
{
    return 0;
}

} // namespace engine
