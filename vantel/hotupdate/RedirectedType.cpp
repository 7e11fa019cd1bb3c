/*
 * Resolves a script argument to a script class or an engine type. A table is compared with the
 * class tables of the loaded script types, while text is looked up first among the script classes
 * and then in the engine registry, so a script class wins when both know the name.
 */
#include "vantel/hotupdate/RedirectedType.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

#include <string_view>

namespace QX::Vantel::ILRSolution {

bool RedirectedType::Read(script::CallFrame& frame, int index, RedirectedType& out)
{
    // Cleared first, so a failed read leaves both pointers null and a reused object never ends up
    // with both set.
    out = RedirectedType();
    script::ScriptDomain& domain = frame.domain();
    if (frame.TypeAt(index) == script::LuaType::Table) {
        const script::ScriptObject table = frame.ToScript(index);
        for (const script::ScriptType* type : domain.types()) {
            if (type->table() == table) {
                out.m_script = type;
                return true;
            }
        }
    }
    std::string_view name;
    if (frame.ToString(index, name)) {
        if (const script::ScriptType* type = domain.GetType(name)) {
            out.m_script = type;
            return true;
        }
        if (const engine::TypeInfo* type = engine::TypeRegistry::Main().FindByName(name)) {
            out.m_native = type;
            return true;
        }
        frame.Fail("The type '" + std::string(name) + "' is neither a loaded script class nor an engine type.");
        return false;
    }
    frame.ArgFailure(index, script::ArgStatus::WrongType, "script class or type name");
    return false;
}

} // namespace QX::Vantel::ILRSolution
