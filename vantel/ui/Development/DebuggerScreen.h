/*
 * Declares a page with no fields and empty start and disposal hooks, leaving its work to the draw
 * call; order 5 places it after the system information page (2) and before the memory page (8).
 */
#pragma once

#include "vantel/ui/Development/IDebugger.h"

#include <string>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::Development {

// Screen facts and a full-screen switch.
class DebuggerScreen final : public IDebugger
{
public:
    static void RegisterType(engine::TypeRegistry& registry);

    int order() const override { return 5; }
    std::string Title() const override { return "Screen"; }
    void OnInit() override {}
    void OnDispose() override {}
    void OnDraw() override;
};

} // namespace QX::Vantel::Development
