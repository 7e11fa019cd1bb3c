// The engine's UI event actions are base::Action of their arguments, so their convertors pass the script
// function through; the one for base::Action<> (registered last for that type, so it stays) runs the
// function as a step of its own, whose failure is reported as an unobserved error and never reaches the
// code that fired the action. Predicates are std::function<bool(T)>.
//
// Not registered: thread-pool work items and thread start routines (the script domain is single-threaded:
// a script function must never run on another thread), and the types this engine does not have (the
// tweening library, the unhandled-error and timer-elapsed handlers, the JSON object mapper's data node,
// pairs of a text and a script instance).

#include "vantel/hotupdate/RegisterDelegateConvertorHelper.h"

#include "platform/base/Delegate.h"
#include "platform/engine/Object.h"
#include "platform/script/ScriptCallback.h"
#include "platform/script/ScriptDomain.h"
#include "platform/tasks/Task.h"
#include "vantel/hotupdate/BehaviourAdapter.h"
#include "vantel/hotupdate/CoroutineAdapter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace QX::Vantel::ILRSolution {

namespace {

// A script function to be run as a fire-and-forget step, equal (for unsubscribing) to every delegate made
// from the same function.
struct DetachedAction
{
    base::Action<> action;
};

tasks::Task<void> RunDetached(script::ScriptCallback callback)
{
    callback.Invoke<void>();
    co_return;
}

// A predicate over T from a script function giving bool.
template <class T> void RegisterPredicate(script::ScriptDomain& domain)
{
    domain.RegisterDelegateConvertor<std::function<bool(T)>>(
        [](base::Func<bool, T> function) { return std::function<bool(T)>(std::move(function)); });
}

} // namespace

} // namespace QX::Vantel::ILRSolution

template <> struct script::DelegateFactory<QX::Vantel::ILRSolution::DetachedAction>
{
    static QX::Vantel::ILRSolution::DetachedAction Make(const ScriptCallback& callback)
    {
        return {base::Action<>::WithKey(callback.Key(),
                                        [callback] { QX::Vantel::ILRSolution::RunDetached(callback).Forget(); })};
    }
};

namespace QX::Vantel::ILRSolution {

RegisterDelegateConvertorHelper& RegisterDelegateConvertorHelper::Instance()
{
    static RegisterDelegateConvertorHelper instance;
    return instance;
}

void RegisterDelegateConvertorHelper::HelperRegister(script::ScriptDomain& domain)
{
    Instance().Register(domain);
}

void RegisterDelegateConvertorHelper::Register(script::ScriptDomain& domain)
{
    using script::ScriptObject;
    using RoutineAdaptor = std::shared_ptr<CoroutineAdapter::Adaptor>;

    domain.RegisterDelegateConvertor<base::Action<std::string>>([](base::Action<std::string> a) { return a; });
    domain.RegisterDelegateConvertor<base::Action<bool>>([](base::Action<bool> a) { return a; });
    domain.RegisterDelegateConvertor<base::Action<>>([](base::Action<> a) { return a; });
    domain.RegisterDelegateConvertor<base::Action<float>>([](base::Action<float> a) { return a; });
    RegisterPredicate<engine::Object*>(domain);
    RegisterPredicate<ScriptObject>(domain);
    domain.RegisterDelegateConvertor<base::Action<int32_t>>([](base::Action<int32_t> a) { return a; });
    domain.RegisterDelegateConvertor<base::Action<>>([](DetachedAction a) { return std::move(a.action); });
    RegisterPredicate<RoutineAdaptor>(domain);
    RegisterPredicate<BehaviourAdapter::Adaptor*>(domain);
}

} // namespace QX::Vantel::ILRSolution
