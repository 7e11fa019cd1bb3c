#pragma once

#include "vantel/ui/Development/IDebugger.h"

#include <string>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::Development {

// Product facts and a button that quits.
class DebuggerEnvironment final : public IDebugger
{
public:
    static void RegisterType(engine::TypeRegistry& registry);

    int order() const override { return 4; }
    std::string Title() const override { return "Environment"; }
    void OnInit() override {}
    void OnDispose() override {}
    void OnDraw() override;
};

} // namespace QX::Vantel::Development
