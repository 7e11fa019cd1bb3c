/*
 * Declares the page for device facts, whose one field lets its list stay scrolled between draws.
 */
#pragma once

#include "platform/engine/math/Vector2.h"
#include "vantel/ui/Development/IDebugger.h"

#include <string>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::Development {

// Device and graphics facts.
class DebuggerSystemInfo final : public IDebugger
{
public:
    static void RegisterType(engine::TypeRegistry& registry);

    int order() const override { return 2; }
    std::string Title() const override { return "System Information"; }
    void OnInit() override {}
    void OnDispose() override {}
    void OnDraw() override;

private:
    // Kept in the page because immediate-mode controls are rebuilt in each pass and take their
    // position from the caller.
    engine::Vector2 m_scroll;
};

} // namespace QX::Vantel::Development
