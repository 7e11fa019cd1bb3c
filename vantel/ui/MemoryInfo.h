#pragma once
// The device's memory figures, read from the kernel's memory file. Process-wide; main thread only.

#include "platform/engine/Application.h"

#include <cstdint>
#include <string>

namespace QX::Vantel::Development {

// Every figure in bytes; 0 until read.
struct MemInfo
{
    int64_t memtotal = 0;
    int64_t memfree = 0;
    // Not read from the file: 0 unless someone sets it.
    int64_t memused = 0;
    int64_t memavailable = 0;
    int64_t active = 0;
    int64_t inactive = 0;
    int64_t cached = 0;
    int64_t swapcached = 0;
    int64_t swaptotal = 0;
    int64_t swapfree = 0;
};

class MemoryInfo
{
public:
    static constexpr const char* kMemoryFile = "/proc/meminfo";
    // Takes the number from a line.
    static constexpr const char* kNumberPattern = "\\d+";

    MemoryInfo() = delete;

    static inline MemInfo minf{};

    // Reads the figures from kMemoryFile: each line whose name (lower-cased, blanks removed, the text
    // before its colon) is a field's name sets that field to the line's first number times 1024 (the file
    // gives kilobytes). False, with the figures left as they were, when the file does not exist.
    static bool GetMemoryInfo();
    // The same from another file of that form.
    static bool GetMemoryInfo(const std::string& path);

    // Asks the Java runtime for a garbage collection on Android; nothing elsewhere.
    static void gc_Collect();

    // A memory budget in megabytes for iOS devices, by memtotal; -1 on every other platform.
    static int32_t GetMemoryLimit();
    static int32_t GetMemoryLimit(engine::RuntimePlatform platform);
};

} // namespace QX::Vantel::Development
