#pragma once

namespace render {

// Erases the entries of a cache whose `used` flag is clear and clears the flag of the others, so that
// the next call drops whatever was not used in between.
template <class Map> void DropUnused(Map& entries)
{
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->second.used) {
            it = entries.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace render
