#pragma once
// Objects waiting for Destroy: each with the scaled time at which it is due. The loop destroys the due
// ones at the end of every frame; an object destroyed by a callback of that destruction is handled in the
// same pass.

#include "platform/engine/Ref.h"

#include <vector>

namespace engine {

class DestroyQueue
{
public:
    DestroyQueue() = delete;

    // Queues obj; a delay of 0 or less makes it due at the end of the current frame and stops its frame
    // callbacks now.
    static void Add(Object& obj, float delay);
    // Destroys every queued object due at scaledTime or earlier.
    static void DestroyDue(double scaledTime);
    static void Clear() noexcept;

private:
    struct Entry
    {
        Ref<Object> target;
        double due = 0.0;
    };
    static std::vector<Entry>& Entries();
};

} // namespace engine
