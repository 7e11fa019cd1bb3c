#pragma once

#include "platform/script/CrossBindingAdaptor.h"
#include "vantel/hotupdate/IDisposable.h"
#include "vantel/hotupdate/IEnumerator.h"
#include "vantel/hotupdate/ScriptAdapterBase.h"

#include <memory>
#include <string>

namespace QX::Vantel::ILRSolution {

// Lets script classes be engine routines: a class deriving from "System.Collections.IEnumerator" passes
// to native code as a CoroutineAdapter::Adaptor, an enumerator of objects that is also disposable.
class CoroutineAdapter final : public script::CrossBindingAdaptor
{
public:
    static constexpr char kBaseTypeName[] = "System.Collections.IEnumerator";

    // Forwards get_Current, MoveNext, Reset and Dispose to the script class.
    class Adaptor final : public ScriptAdapterBase, public IEnumerator, public IDisposable
    {
    public:
        explicit Adaptor(script::ScriptObject instance);

        // Nil when the class has no get_Current.
        script::ScriptValue Current() override;
        // False when the class has no MoveNext or it gives anything but true.
        bool MoveNext() override;
        void Reset() override;
        void Dispose() override;
    };

    const std::string& BaseTypeName() const noexcept override { return m_baseTypeName; }
    std::shared_ptr<script::CrossBindingObject> CreateInstance(script::ScriptDomain& domain,
                                                               const script::ScriptObject& instance) override;

private:
    std::string m_baseTypeName = kBaseTypeName;
};

} // namespace QX::Vantel::ILRSolution
