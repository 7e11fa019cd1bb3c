#pragma once

#include <cstdint>

namespace QX::Vantel::GuideSystem {

// What a guide step does to the screen.
enum class Method : int32_t
{
    // Lifts the elements at the definition's paths above the mask.
    Highlight = 0,
    // Makes objects from the definition's templates on the mask.
    Spawn = 1
};

} // namespace QX::Vantel::GuideSystem
