/*
 * Resolves script methods lazily and calls them through numbered slots. Call goes through Find, so
 * both fill the same slots. A filled slot ignores the name, count and instance passed later, so
 * callers must keep one member per slot and call Clear when the instance's class may have changed.
 */
#include "platform/script/ScriptMethodCache.h"

#include "platform/script/ScriptDomain.h"

#include <utility>

namespace script {

const std::optional<ScriptMethod>& ScriptMethodCache::Find(std::size_t slot, const ScriptObject& instance,
                                                           std::string_view name, int paramCount)
{
    Slot& cached = m_slots.at(slot);
    if (!cached.lookedUp) {
        ScriptDomain* domain = instance.domain();
        const ScriptType* type = domain != nullptr ? domain->TypeOf(instance) : nullptr;
        if (type == nullptr) {
            return cached.method;
        }
        // Set even when the search finds nothing, so a missing method costs one search rather than
        // one per call.
        cached.lookedUp = true;
        std::optional<ScriptMethod> method = domain->FindMethod(*type, name, paramCount);
        if (method && !method->isStatic()) {
            cached.method = std::move(method);
        }
    }
    return cached.method;
}

std::optional<ScriptValue> ScriptMethodCache::Call(std::size_t slot, const ScriptObject& instance,
                                                   std::string_view name, std::span<const ScriptValue> args)
{
    const std::optional<ScriptMethod>& found = Find(slot, instance, name, static_cast<int>(args.size()));
    // Asked for again because a filled slot still yields its method after the domain has closed.
    ScriptDomain* domain = instance.domain();
    if (!found || domain == nullptr) {
        return std::nullopt;
    }
    // Copies: instance and the slot may belong to the owner the script destroys.
    const ScriptMethod method = *found;
    const ScriptObject self = instance;
    return domain->Invoke(method, self, args);
}

void ScriptMethodCache::Clear()
{
    for (Slot& slot : m_slots) {
        slot = {};
    }
}

} // namespace script
