#pragma once
// The local social SDK: initialisation only, counted. Main thread.

#include <cstdint>

namespace sdk {

class Facebook
{
public:
    Facebook() = delete;

    static void Init();
    static bool IsInitialized();
    static int32_t InitCount();
    // Forgets the count (tests; the engine's Reset runs it too).
    static void Reset();
};

} // namespace sdk
