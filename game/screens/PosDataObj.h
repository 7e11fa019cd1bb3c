#pragma once

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class TypeRegistry;
}

namespace BingoGame {

// The component of one card cell.
class PosDataObj : public engine::MonoBehaviour
{
public:
    PosDataObj() = default;

    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace BingoGame
