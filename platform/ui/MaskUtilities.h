#pragma once

namespace engine {
class Component;
class Transform;
} // namespace engine

namespace ui {

class Canvas;

// How deep a graphic sits in stencil masks, and telling graphics when masks change.
class MaskUtilities
{
public:
    MaskUtilities() = delete;

    // The number of enabled masks (with an active graphic) on the objects above t, counting up to and
    // including stopAfter; 0 when t is stopAfter.
    static int GetStencilDepth(const engine::Transform* t, const engine::Transform* stopAfter);
    // The canvas whose drawing batch holds objects below start: the nearest enabled one above (or on)
    // start that overrides sorting, else the topmost enabled one; null outside a canvas.
    static Canvas* FindRootSortOverrideCanvas(const engine::Transform* start);
    // Asks every maskable graphic below mask's object (not on it) to recompute its stencil.
    static void NotifyStencilStateChanged(const engine::Component& mask);
};

} // namespace ui
