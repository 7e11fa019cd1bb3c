#pragma once

#include "platform/base/Exceptions.h"
#include "platform/script/CrossBindingAdaptor.h"
#include "vantel/hotupdate/ScriptAdapterBase.h"

#include <memory>
#include <string>

namespace QX::Vantel::ILRSolution {

// Lets script classes be native errors: a class deriving from "System.Exception" passes to native code as
// an ExceptionAdapter::Adapter, a base::Exception (which may be thrown and caught as one). Each member
// reads the script's accessor (get_Message ...) or method; one the class lacks gives the native default:
// "" for texts, nil for objects, this error for GetBaseException.
class ExceptionAdapter final : public script::CrossBindingAdaptor
{
public:
    static constexpr char kBaseTypeName[] = "System.Exception";

    class Adapter final : public ScriptAdapterBase, public base::Exception
    {
    public:
        explicit Adapter(script::ScriptObject instance);

        // The script's message, read when the adapter is made (what() has to stay valid without a call).
        std::string Message();
        script::ScriptValue Data();
        script::ScriptValue GetBaseException();
        script::ScriptValue InnerException();
        script::ScriptValue TargetSite();
        std::string StackTrace();
        std::string HelpLink();
        void SetHelpLink(const std::string& value);
        std::string Source();
        void SetSource(const std::string& value);
        void GetObjectData(const script::ScriptValue& info, const script::ScriptValue& context);
        // The script type's full name unless the class gives its own.
        script::ScriptValue GetType();

    private:
        std::string Text(std::size_t slot, std::string_view name);
    };

    const std::string& BaseTypeName() const noexcept override { return m_baseTypeName; }
    std::shared_ptr<script::CrossBindingObject> CreateInstance(script::ScriptDomain& domain,
                                                               const script::ScriptObject& instance) override;

private:
    std::string m_baseTypeName = kBaseTypeName;
};

} // namespace QX::Vantel::ILRSolution
