#pragma once
// Registers the method redirections: script calls of these engine operations run our own bindings, which
// also handle script classes hosted by component adaptors.
//   engine.GameObject    AddComponent, GetComponent, GetComponents, SendMessage, SendMessageUpwards,
//                        BroadcastMessage (also on engine.Component, but for AddComponent)
//   engine.Object        Instantiate, FindObjectOfType, FindObjectsOfType (static)
//   engine.MonoBehaviour Invoke, InvokeRepeating, CancelInvoke, IsInvoking
//   engine.Debug         Log, LogWarning, LogError (static), with the script stack appended
//   ProtoBuf.Serializer  Deserialize(T, bytes) (static), T a script message class or a type name
//   System.Nullable.Boolean / .UInt64 / .UInt32  GetValueOrDefault(value) (static)
// A type argument is a script class or a type name (see RedirectedType). A message takes (name),
// (name, value), (name, value, options); nil for value gives the (name, options) form.
//
// Pending delayed calls are kept per calling instance and method name; a second call of the same method
// keeps both pending, and cancelling by name cancels every one of that name.

#include "platform/script/CallFrame.h"
#include "platform/script/ClassBinder.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptObject.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "vantel/hotupdate/IRegisterHelper.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QX::Vantel::ILRSolution {

class RegisterCLRMethodRedirectionHelper final : public IRegisterHelper
{
public:
    // The heading between a script's log message and its stack trace.
    static constexpr std::string_view kStackTraceHeading = "==========Script stack trace==========";

    // The one instance, made on first use.
    static RegisterCLRMethodRedirectionHelper& Instance();
    // Instance().Register(domain).
    static void HelperRegister(script::ScriptDomain& domain);

    // Installs every redirection on domain (engine core bindings first, when missing).
    void Register(script::ScriptDomain& domain) override;

    // Runs instance's method methodName (no parameters) once after time seconds of real frame time (the
    // next frame at the soonest), unless cancelled or its host is destroyed first. A method the class
    // lacks is logged and nothing is scheduled.
    void Invoke(const script::ScriptObject& instance, const std::string& methodName, double time);
    // The same after time seconds and then every repeatRate seconds until cancelled. Throws
    // base::ArgumentOutOfRangeException when repeatRate is not above zero.
    void InvokeRepeating(const script::ScriptObject& instance, const std::string& methodName, double time,
                         double repeatRate);
    // Cancels the pending calls of instance: all, or those of one method.
    void CancelInvoke(const script::ScriptObject& instance);
    void CancelInvoke(const script::ScriptObject& instance, std::string_view methodName);
    // Whether instance has a pending call: any, or one of that method.
    bool IsInvoking(const script::ScriptObject& instance);
    bool IsInvoking(const script::ScriptObject& instance, std::string_view methodName);

    // Installs function as typeName.methodName of T's bound class: a redirection (so that a plain binding
    // made later does not replace it) and the member itself.
    template <class T>
    static void Install(script::ScriptDomain& domain, const std::string& typeName, const std::string& methodName,
                        script::detail::MemberKind kind, const script::NativeFunction& function)
    {
        domain.RegisterMethodRedirection(typeName, methodName, function);
        domain.Bind<T>(typeName).Raw(methodName, kind, function);
    }

private:
    struct PendingCall
    {
        script::ScriptObject instance;
        std::string methodName;
        tasks::CancellationTokenSource source;
    };
    using Table = std::vector<std::shared_ptr<PendingCall>>;

    RegisterCLRMethodRedirectionHelper() = default;

    void Schedule(Table& table, const script::ScriptObject& instance, const std::string& methodName, double time,
                  double repeatRate);
    // Calls of gone hosts or closed domains leave the tables.
    void Prune();
    static void Cancel(Table& table, const script::ScriptObject& instance, const std::string_view* methodName);
    static bool Contains(const Table& table, const script::ScriptObject& instance, const std::string_view* methodName);
    static tasks::Task<void> RunLater(std::shared_ptr<PendingCall> call, Table* table, double time, double repeatRate);
    static void Remove(Table& table, const PendingCall* call);

    static void RegisterDelayedCalls(script::ScriptDomain& domain);
    static void RegisterLogs(script::ScriptDomain& domain);
    static void RegisterNullableDefaults(script::ScriptDomain& domain);
    static void RegisterDeserialize(script::ScriptDomain& domain);

    Table m_invokeTokens;
    Table m_invokeRepeatingTokens;
};

} // namespace QX::Vantel::ILRSolution
