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
    if (!m_toString.lookedUp) {
        m_toString.lookedUp = true;
        std::optional<script::ScriptMethod> method = domain->FindMethod(*type, "ToString", 0);
        if (method && !method->isStatic()) {
            m_toString.method = std::move(method);
        }
    }
    if (m_toString.method) {
        const script::ScriptMethod method = *m_toString.method;
        std::optional<script::ScriptValue> text = domain->Invoke(method, instance());
        if (text && text->kind() == script::ValueKind::String) {
            return text->AsString();
        }
    }
    return type->fullName();
}

std::optional<script::ScriptValue> ScriptAdapterBase::Call(std::size_t slot, std::string_view name,
                                                           std::span<const script::ScriptValue> args)
{
    const std::optional<script::ScriptMethod>& found = Lookup(slot, name, static_cast<int>(args.size()));
    script::ScriptDomain* domain = appdomain();
    if (!found || domain == nullptr) {
        return std::nullopt;
    }
    // Copies: the call may run script code that drops this adaptor.
    const script::ScriptMethod method = *found;
    const script::ScriptObject self = instance();
    return domain->Invoke(method, self, args);
}

bool ScriptAdapterBase::Has(std::size_t slot, std::string_view name, int paramCount)
{
    return Lookup(slot, name, paramCount).has_value();
}

const std::optional<script::ScriptMethod>& ScriptAdapterBase::Lookup(std::size_t slot, std::string_view name,
                                                                     int paramCount)
{
    CachedMethod& cached = m_methods.at(slot);
    if (!cached.lookedUp) {
        script::ScriptDomain* domain = appdomain();
        const script::ScriptType* type = domain != nullptr ? domain->TypeOf(instance()) : nullptr;
        if (type == nullptr) {
            return cached.method;
        }
        cached.lookedUp = true;
        std::optional<script::ScriptMethod> method = domain->FindMethod(*type, name, paramCount);
        if (method && !method->isStatic()) {
            cached.method = std::move(method);
        }
    }
    return cached.method;
}

} // namespace QX::Vantel::ILRSolution
