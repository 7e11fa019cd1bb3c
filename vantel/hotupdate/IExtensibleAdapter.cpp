/*
 * Forwards the one method of IExtensible to a script message. CreateInstance wraps the instance in
 * an Adapter, which uses slot 0 of the single slot it asks its base for; a second forwarded method
 * would need that count raised to 2.
 */
#include "vantel/hotupdate/IExtensibleAdapter.h"

#include <utility>

namespace ProtoBuf {

IExtensibleAdapter::Adapter::Adapter(script::ScriptObject instance)
    : QX::Vantel::ILRSolution::ScriptAdapterBase(std::move(instance), 1)
{
}

script::ScriptValue IExtensibleAdapter::Adapter::GetExtensionObject(bool createIfMissing)
{
    const script::ScriptValue args[] = {script::ScriptValue(createIfMissing)};
    return Call(0, "GetExtensionObject", args).value_or(script::ScriptValue());
}

std::shared_ptr<script::CrossBindingObject> IExtensibleAdapter::CreateInstance(script::ScriptDomain&,
                                                                               const script::ScriptObject& instance)
{
    return std::make_shared<Adapter>(instance);
}

} // namespace ProtoBuf
