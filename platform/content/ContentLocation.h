#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// Where one piece of content is read from right now.
struct ContentLocation
{
    // The content key.
    std::string primaryKey;
    // The catalog type ("TextAsset", "Prefab", "Scene", "Texture2D", "AudioClip").
    std::string type;
    std::vector<std::string> labels;
    // The file it is read from when it is local; otherwise its remote address as the catalog gives it,
    // before the address hook rewrites it.
    std::string internalId;
    int64_t size = 0;
    std::string sha256;
    // Readable without a download: in a content root or already in the cache.
    bool local = false;
};

} // namespace content
