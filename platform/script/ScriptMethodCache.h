#pragma once

#include "platform/script/ScriptMethod.h"
#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptValue.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace script {

// The instance methods a native counterpart forwards to, one slot per forwarded member: each is looked up
// on the instance's class by name and parameter count on first use and kept for the later calls. A missing
// or static method is kept as none. Nothing is kept while the instance has no class (not set yet, or its
// domain closed), so the next use looks again.
class ScriptMethodCache
{
public:
    explicit ScriptMethodCache(std::size_t slotCount) : m_slots(slotCount) {}

    // The method of slot, found as name with paramCount parameters. Throws std::out_of_range for a slot
    // beyond the count.
    const std::optional<ScriptMethod>& Find(std::size_t slot, const ScriptObject& instance, std::string_view name,
                                            int paramCount);
    // Runs the method of slot (found as name with args.size() parameters) on instance and gives its result;
    // nothing when there is none, the domain is closed or the call failed (logged by the domain). The call
    // may destroy the cache's owner: nothing of it is used once the script runs.
    std::optional<ScriptValue> Call(std::size_t slot, const ScriptObject& instance, std::string_view name,
                                    std::span<const ScriptValue> args = {});
    // Forgets every method found (a new instance, or the owner is gone).
    void Clear();

private:
    struct Slot
    {
        bool lookedUp = false;
        std::optional<ScriptMethod> method;
    };

    std::vector<Slot> m_slots;
};

} // namespace script
