/*
 * Draws five profiler counters as text, read afresh in each GUI pass and converted from bytes on
 * the way to the label.
 */
#include "vantel/ui/Development/MemoryDetector.h"

#include "platform/base/CompositeFormat.h"
#include "platform/engine/Profiler.h"
#include "platform/ui/imgui/ImmediateGui.h"

namespace QX::Vantel::Development {

namespace {

// Decimal megabytes: 52,428,800 bytes show as about 52.43, not as the 50 that a divisor of 1024 *
// 1024 would give.
constexpr double kBytesToMegabytes = 0.000001;

double Megabytes(int64_t bytes)
{
    // The count becomes a double before scaling, so fractions of a megabyte survive.
    return static_cast<double>(bytes) * kBytesToMegabytes;
}

} // namespace

void MemoryDetector::OnDraw()
{
    using engine::Profiler;
    using ui::ImmediateGui;
    ImmediateGui::Label(base::Format("Alloc Memory : {0}M", Megabytes(Profiler::GetTotalAllocatedMemoryLong())));
    ImmediateGui::Label(base::Format("Reserved Memory : {0}M", Megabytes(Profiler::GetTotalReservedMemoryLong())));
    ImmediateGui::Label(base::Format("Unused Reserved: {0}M", Megabytes(Profiler::GetTotalUnusedReservedMemoryLong())));
    ImmediateGui::Label(base::Format("Managed Heap : {0}M", Megabytes(Profiler::GetMonoHeapSizeLong())));
    ImmediateGui::Label(base::Format("Managed Used : {0}M", Megabytes(Profiler::GetMonoUsedSizeLong())));
}

} // namespace QX::Vantel::Development
