#pragma once
// Shared copies of materials with a stencil state. Add gives the copy of a base material with the stencil
// reference, operation, comparison, colour mask and read and write masks written into its properties
// ("_Stencil", "_StencilOp", "_StencilComp", "_StencilReadMask", "_StencilWriteMask", "_ColorMask"),
// making it on first use and counting its users; Remove drops one use and destroys the copy with the
// last. A state that changes nothing (no stencil, every channel written) gives the base material itself.

#include "platform/engine/Ref.h"
#include "platform/graphics/ColorWriteMask.h"
#include "platform/graphics/CompareFunction.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/StencilOp.h"

#include <cstdint>
#include <vector>

namespace ui {

class StencilMaterial
{
public:
    StencilMaterial() = delete;

    // Null for a null base.
    static engine::Material* Add(engine::Material* baseMat, int32_t stencilID, engine::StencilOp operation,
                                 engine::CompareFunction compareFunction, engine::ColorWriteMask colorWriteMask,
                                 int32_t readMask = 255, int32_t writeMask = 255);
    // Null and materials that did not come from Add are ignored.
    static void Remove(engine::Material* customMat);
    // Destroys every copy.
    static void ClearAll();
    // Copies alive (for tests of the sharing).
    static std::size_t Count();
};

} // namespace ui
