#include "vantel/ui/BaseState.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

#include <tuple>
#include <utility>

namespace QX::Vantel::UI {

namespace {

constexpr const char* kTypeName = "QX.Vantel.UI.BaseState";

using RunAction = base::Func<tasks::Task<void>>;

void SetOnRun(BaseState& state, RunAction run)
{
    state.OnRun = std::move(run);
}

void SetOnStop(BaseState& state, base::Action<> stop)
{
    state.OnStop = std::move(stop);
}

// A property the script writes and never reads back: a delegate has no script value.
template <class Value> script::NativeFunction Setter(void (*set)(BaseState&, Value))
{
    return script::detail::ExtensionAdapter<BaseState, void>(set, static_cast<std::tuple<BaseState&, Value>*>(nullptr));
}

} // namespace

void BaseState::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<BaseState>(kTypeName, engine::TypeGroup::Framework).Base<IState>();
}

void BaseState::Bind(script::ScriptDomain& domain)
{
    domain.RegisterMethodDelegate<>();
    // A script's run action is a plain function, complete when it returns.
    domain.RegisterDelegateConvertor<RunAction>([](base::Action<> run) {
        return RunAction([run] {
            run();
            return tasks::CompletedTask();
        });
    });
    using script::detail::MemberKind;
    domain.Bind<BaseState>(kTypeName)
        .Base<IState>()
        .Raw("OnRun", MemberKind::Setter, Setter(&SetOnRun))
        .Raw("OnStop", MemberKind::Setter, Setter(&SetOnStop));
}

} // namespace QX::Vantel::UI
