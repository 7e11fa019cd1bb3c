#pragma once

#include "vantel/ui/Development/IDebugger.h"

#include <string>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::Development {

// The engine's memory counters, in decimal megabytes.
class MemoryDetector final : public IDebugger
{
public:
    static void RegisterType(engine::TypeRegistry& registry);

    int order() const override { return 8; }
    std::string Title() const override { return "MemoryDetector"; }
    void OnInit() override {}
    void OnDispose() override {}
    void OnDraw() override;
};

} // namespace QX::Vantel::Development
