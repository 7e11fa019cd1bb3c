#pragma once
// A sliced image that, when its rectangle is smaller than the sprite's borders, shrinks the border pieces
// and crops their texture to the part of each corner that fits, instead of squashing the whole corner.
// Other images, and sliced ones without borders, are built as the engine's image builds them.

#include "platform/engine/math/Vector2.h"
#include "platform/ui/Image.h"

#include <array>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

class ImageSliced : public ui::Image
{
public:
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnPopulateMesh(ui::VertexHelper& vh) override;

private:
    // Scratch space of one mesh build at a time (the main thread's).
    static std::array<engine::Vector2, 4> s_VertScratch;
    static std::array<engine::Vector2, 4> s_UVScratch;
    static std::array<engine::Vector2, 4> s_UVMultiplier;
};

} // namespace QX::Vantel::UI
