#pragma once
// The shared forwarding of the adaptor objects that stand for script instances implementing a native
// interface or class: each native member calls the script class's method of the same name and parameter
// count, looked up on the first call and kept for the later ones (a property Name reads through the
// script accessor get_Name). A member the script class lacks gives nothing, and the adaptor falls back to
// the native default.

#include "platform/script/CrossBindingObject.h"
#include "platform/script/ScriptMethodCache.h"
#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptValue.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace script {
class ScriptDomain;
}

namespace QX::Vantel::ILRSolution {

class ScriptAdapterBase : public script::CrossBindingObject
{
public:
    // slotCount: how many members the adaptor class forwards (slot numbers 0 .. slotCount - 1).
    ScriptAdapterBase(script::ScriptObject instance, std::size_t slotCount);

    // The wrapped script instance.
    const script::ScriptObject& ILInstance() const noexcept { return instance(); }
    // The domain of the instance; null once it is closed.
    script::ScriptDomain* appdomain() const noexcept { return instance().domain(); }

    // The script class's own ToString when it has one, otherwise the script type's full name.
    std::string ToString();

protected:
    // Calls the script method name(paramCount parameters) on the instance, found once per slot; nothing
    // when the class lacks it, the domain is closed or the call failed (logged).
    std::optional<script::ScriptValue> Call(std::size_t slot, std::string_view name,
                                            std::span<const script::ScriptValue> args = {});
    // Whether the script class has that method (found once per slot).
    bool Has(std::size_t slot, std::string_view name, int paramCount);

private:
    script::ScriptMethodCache m_methods;
    script::ScriptMethodCache m_toString{1};
};

} // namespace QX::Vantel::ILRSolution
