/*
 * Forwards native calls on an adaptor to the script instance it wraps, through method caches
 * addressed by slot number.
 */
#include "vantel/hotupdate/ScriptAdapterBase.h"

#include "platform/script/ScriptDomain.h"

#include <utility>

namespace QX::Vantel::ILRSolution {

ScriptAdapterBase::ScriptAdapterBase(script::ScriptObject instance, std::size_t slotCount)
    : script::CrossBindingObject(std::move(instance)), m_methods(slotCount)
{
}

std::string ScriptAdapterBase::ToString()
{
    script::ScriptDomain* domain = appdomain();
    const script::ScriptType* type = domain != nullptr ? domain->TypeOf(instance()) : nullptr;
    if (type == nullptr) {
        return {};
    }
    // ToString has a one-slot cache of its own, so slot 0 of m_methods stays free for the derived
    // adaptor's members.
    std::optional<script::ScriptValue> text = m_toString.Call(0, instance(), "ToString");
    // A missing method, a failed call or a result that is not text falls through to the type's
    // full name.
    if (text && text->kind() == script::ValueKind::String) {
        return text->AsString();
    }
    return type->fullName();
}

std::optional<script::ScriptValue> ScriptAdapterBase::Call(std::size_t slot, std::string_view name,
                                                           std::span<const script::ScriptValue> args)
{
    return m_methods.Call(slot, instance(), name, args);
}

bool ScriptAdapterBase::Has(std::size_t slot, std::string_view name, int paramCount)
{
    return m_methods.Find(slot, instance(), name, paramCount).has_value();
}

} // namespace QX::Vantel::ILRSolution
