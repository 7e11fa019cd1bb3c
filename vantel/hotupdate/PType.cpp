/*
 * Keeps message names and script type names paired one to one in two mirrored maps, beside two
 * replaceable hooks. RegisterType updates both maps together, each Find method reads one of them,
 * and CreateInstance and GetRealType go through the hooks.
 */
#include "vantel/hotupdate/PType.h"

#include "platform/script/ScriptDomain.h"

#include <functional>
#include <map>
#include <utility>

namespace ProtoBuf {

namespace {

// Each map is the inverse of the other, and RegisterType relies on this to find the partner it
// must erase. The std::less<> comparator lets the lookups take a string_view without building a
// string.
struct Registry
{
    std::map<std::string, std::string, std::less<>> scriptTypeByMessage;
    std::map<std::string, std::string, std::less<>> messageByScriptType;
    PType::CreateInstanceFunction createInstance;
    PType::GetRealTypeFunction getRealType;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

void PType::RegisterType(const std::string& messageTypeName, const std::string& scriptTypeName)
{
    Registry& registry = TheRegistry();
    // Both old pairings must go before the new one is written. With A-X and B-Y registered,
    // registering A with Y erases X here and B below, leaving only A-Y; otherwise X would still
    // answer A.
    if (auto old = registry.scriptTypeByMessage.find(messageTypeName); old != registry.scriptTypeByMessage.end()) {
        registry.messageByScriptType.erase(old->second);
    }
    if (auto old = registry.messageByScriptType.find(scriptTypeName); old != registry.messageByScriptType.end()) {
        registry.scriptTypeByMessage.erase(old->second);
    }
    registry.scriptTypeByMessage[messageTypeName] = scriptTypeName;
    registry.messageByScriptType[scriptTypeName] = messageTypeName;
}

std::optional<std::string> PType::FindScriptType(std::string_view messageTypeName)
{
    const Registry& registry = TheRegistry();
    const auto found = registry.scriptTypeByMessage.find(messageTypeName);
    return found != registry.scriptTypeByMessage.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<std::string> PType::FindMessageType(std::string_view scriptTypeName)
{
    const Registry& registry = TheRegistry();
    const auto found = registry.messageByScriptType.find(scriptTypeName);
    return found != registry.messageByScriptType.end() ? std::optional(found->second) : std::nullopt;
}

void PType::RegisterFunctionCreateInstance(CreateInstanceFunction function)
{
    TheRegistry().createInstance = std::move(function);
}

void PType::RegisterFunctionGetRealType(GetRealTypeFunction function)
{
    TheRegistry().getRealType = std::move(function);
}

script::ScriptObject PType::CreateInstance(const std::string& scriptTypeName)
{
    // Calling a copy keeps the running function alive even if it replaces the hook or calls Clear.
    const CreateInstanceFunction create = TheRegistry().createInstance;
    return create ? create(scriptTypeName) : script::ScriptObject();
}

std::string PType::GetRealType(const script::ScriptValue& value)
{
    const GetRealTypeFunction realType = TheRegistry().getRealType;
    if (realType) {
        return realType(value);
    }
    // Without a hook only a script instance can be named; one whose domain or type is gone falls
    // through to "".
    if (value.kind() == script::ValueKind::Script) {
        const script::ScriptObject& instance = value.AsScript();
        script::ScriptDomain* domain = instance.domain();
        const script::ScriptType* type = domain != nullptr ? domain->TypeOf(instance) : nullptr;
        if (type != nullptr) {
            return type->fullName();
        }
    }
    return {};
}

void PType::Clear()
{
    TheRegistry() = Registry{};
}

} // namespace ProtoBuf
