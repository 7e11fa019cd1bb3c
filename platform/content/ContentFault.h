#pragma once

#include <string>

namespace content {

// A failure or a delay that tests inject for one key: it applies to loads, instantiations, scene loads
// and downloads of that key.
struct ContentFault
{
    // When not empty, the operation fails with a ContentException of this message.
    std::string failure;
    // Frames an awaited operation waits first (blocking forms do not wait).
    int delayFrames = 0;
};

} // namespace content
