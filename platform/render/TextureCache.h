#pragma once
// The pixels of engine textures as the rasterizer samples them, read once per upload: an entry is read
// again when its texture's updateCount moves, and entries no draw asked for since the last Trim go.

#include "platform/render/Rasterizer.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class Texture;
} // namespace engine

namespace render {

class TextureCache
{
public:
    // What texture shows; null for no texture or the built-in white one (both sample as white).
    const SampledImage* Get(engine::Texture* texture);
    // Drops the entries not asked for since the previous Trim.
    void Trim();
    void Clear() { m_entries.clear(); }
    std::size_t size() const noexcept { return m_entries.size(); }

private:
    struct Entry
    {
        uint32_t updateCount = 0;
        bool used = false;
        std::vector<uint8_t> rgba;
        SampledImage image;
    };
    std::unordered_map<int32_t, Entry> m_entries;
};

} // namespace render
