/*
 * Presents a script error to native code as a base::Exception. The text for the native base is
 * fetched once, by MessageOf, while the Adapter is being built; the members instead go through the
 * inherited Call when they are used, with a slot and a method name. Text narrows such a result to
 * a string, and the object getters turn an empty result into nil. Getter and setter of the same
 * property have separate slots, because they are different script methods.
 */
#include "vantel/hotupdate/ExceptionAdapter.h"

#include "platform/script/ScriptDomain.h"

#include <utility>

namespace QX::Vantel::ILRSolution {

namespace {

enum Slot : std::size_t
{
    kMessage,
    kData,
    kGetBaseException,
    kInnerException,
    kTargetSite,
    kStackTrace,
    kGetHelpLink,
    kSetHelpLink,
    kGetSource,
    kSetSource,
    kGetObjectData,
    kGetType,
    kSlotCount
};

// Looks the getter up through the instance's own domain instead of through Call, since the result
// is needed as a constructor argument. No domain, no known type, no instance method get_Message
// without parameters, or a result that is not a string: in these cases the text is "".
std::string MessageOf(const script::ScriptObject& instance)
{
    script::ScriptDomain* domain = instance.domain();
    const script::ScriptType* type = domain != nullptr ? domain->TypeOf(instance) : nullptr;
    if (type == nullptr) {
        return {};
    }
    const std::optional<script::ScriptMethod> method = domain->FindMethod(*type, "get_Message", 0);
    if (!method || method->isStatic()) {
        return {};
    }
    const std::optional<script::ScriptValue> text = domain->Invoke(*method, instance);
    return text && text->kind() == script::ValueKind::String ? text->AsString() : std::string();
}

} // namespace

// The instance is copied into the first base, not moved, because MessageOf reads it again for the
// second. The text given to base::Exception stays as it was here, while Message() asks the script
// anew.
ExceptionAdapter::Adapter::Adapter(script::ScriptObject instance)
    : ScriptAdapterBase(instance, kSlotCount), base::Exception(MessageOf(instance))
{
}

std::string ExceptionAdapter::Adapter::Text(std::size_t slot, std::string_view name)
{
    const std::optional<script::ScriptValue> text = Call(slot, name);
    return text && text->kind() == script::ValueKind::String ? text->AsString() : std::string();
}

std::string ExceptionAdapter::Adapter::Message()
{
    return Text(kMessage, "get_Message");
}

script::ScriptValue ExceptionAdapter::Adapter::Data()
{
    return Call(kData, "get_Data").value_or(script::ScriptValue());
}

script::ScriptValue ExceptionAdapter::Adapter::GetBaseException()
{
    // Tests whether there was a result, not what it holds: a script that returns nil has that nil
    // passed on, and this error's own instance stands in only when the call gave nothing.
    if (std::optional<script::ScriptValue> found = Call(kGetBaseException, "GetBaseException")) {
        return *found;
    }
    return script::ScriptValue(ILInstance());
}

script::ScriptValue ExceptionAdapter::Adapter::InnerException()
{
    return Call(kInnerException, "get_InnerException").value_or(script::ScriptValue());
}

script::ScriptValue ExceptionAdapter::Adapter::TargetSite()
{
    return Call(kTargetSite, "get_TargetSite").value_or(script::ScriptValue());
}

std::string ExceptionAdapter::Adapter::StackTrace()
{
    return Text(kStackTrace, "get_StackTrace");
}

std::string ExceptionAdapter::Adapter::HelpLink()
{
    return Text(kGetHelpLink, "get_HelpLink");
}

void ExceptionAdapter::Adapter::SetHelpLink(const std::string& value)
{
    const script::ScriptValue args[] = {script::ScriptValue(value)};
    Call(kSetHelpLink, "set_HelpLink", args);
}

std::string ExceptionAdapter::Adapter::Source()
{
    return Text(kGetSource, "get_Source");
}

void ExceptionAdapter::Adapter::SetSource(const std::string& value)
{
    const script::ScriptValue args[] = {script::ScriptValue(value)};
    Call(kSetSource, "set_Source", args);
}

void ExceptionAdapter::Adapter::GetObjectData(const script::ScriptValue& info, const script::ScriptValue& context)
{
    const script::ScriptValue args[] = {info, context};
    Call(kGetObjectData, "GetObjectData", args);
}

script::ScriptValue ExceptionAdapter::Adapter::GetType()
{
    if (std::optional<script::ScriptValue> found = Call(kGetType, "GetType")) {
        return *found;
    }
    // The fallback is a string value holding the type's full name, not a type object; it is nil
    // when the domain or the type cannot be found.
    script::ScriptDomain* domain = appdomain();
    const script::ScriptType* type = domain != nullptr ? domain->TypeOf(ILInstance()) : nullptr;
    return type != nullptr ? script::ScriptValue(type->fullName()) : script::ScriptValue();
}

std::shared_ptr<script::CrossBindingObject> ExceptionAdapter::CreateInstance(script::ScriptDomain&,
                                                                             const script::ScriptObject& instance)
{
    return std::make_shared<Adapter>(instance);
}

} // namespace QX::Vantel::ILRSolution
