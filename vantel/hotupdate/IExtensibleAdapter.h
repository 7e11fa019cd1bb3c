/*
 * Declares the adaptor that lets a script message stand in for a native IExtensible. The outer
 * class names the script base type and makes an Adapter for an instance; the Adapter joins the
 * script side, ScriptAdapterBase, with the native interface, so one object serves both.
 */
#pragma once

#include "platform/script/CrossBindingAdaptor.h"
#include "vantel/hotupdate/IExtensible.h"
#include "vantel/hotupdate/ScriptAdapterBase.h"

#include <memory>
#include <string>

namespace ProtoBuf {

// Lets script message classes derive from "ProtoBuf.IExtensible".
class IExtensibleAdapter final : public script::CrossBindingAdaptor
{
public:
    static constexpr char kBaseTypeName[] = "ProtoBuf.IExtensible";

    // Forwards GetExtensionObject(createIfMissing) to the script class; nil when it has none.
    class Adapter final : public QX::Vantel::ILRSolution::ScriptAdapterBase, public IExtensible
    {
    public:
        explicit Adapter(script::ScriptObject instance);

        script::ScriptValue GetExtensionObject(bool createIfMissing) override;
    };

    const std::string& BaseTypeName() const noexcept override { return m_baseTypeName; }
    std::shared_ptr<script::CrossBindingObject> CreateInstance(script::ScriptDomain& domain,
                                                               const script::ScriptObject& instance) override;

private:
    // A string member because BaseTypeName returns a reference to std::string, which the character
    // array could not supply without a temporary.
    std::string m_baseTypeName = kBaseTypeName;
};

} // namespace ProtoBuf
