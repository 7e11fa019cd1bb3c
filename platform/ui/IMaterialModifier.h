#pragma once

namespace engine {
class Material;
} // namespace engine

namespace ui {

// A component on a graphic's object that changes the material the graphic draws with (masks do). The
// modifiers of an object apply in component order, each to the result of the last.
class IMaterialModifier
{
public:
    virtual ~IMaterialModifier() = default;
    virtual engine::Material* GetModifiedMaterial(engine::Material* baseMaterial) = 0;
};

} // namespace ui
