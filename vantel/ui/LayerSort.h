#pragma once
// Gives its object a fixed sorting order when it starts: its canvas overrides sorting with `order`, or,
// without a canvas, every renderer on the object and its active children takes `order`.

#include "platform/engine/MonoBehaviour.h"

#include <cstdint>

namespace engine {
class TypeRegistry;
} // namespace engine

class LayerSort : public engine::MonoBehaviour
{
public:
    LayerSort() = default;

    int32_t order = 0;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Start() override;
};
