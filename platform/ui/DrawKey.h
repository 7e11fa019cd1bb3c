#pragma once

#include <compare>
#include <cstdint>

namespace ui {

// The place of a graphic in the drawing order: lower keys draw first, so the highest key is on top.
// Camera and world canvases draw before overlay ones, then by the sorting layer and then the sorting
// order of the graphic's batch (a root canvas or a nested one that overrides sorting), then later-enabled
// roots over earlier ones, then batches in hierarchy order within their root, then graphics in hierarchy
// order within their batch.
struct DrawKey
{
    int32_t renderRank = 0;
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    uint64_t rootSerial = 0;
    int32_t batch = 0;
    int32_t depth = 0;

    friend auto operator<=>(const DrawKey&, const DrawKey&) = default;
};

} // namespace ui
