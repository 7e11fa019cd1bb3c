#include "vantel/ui/BaseState.h"

#include "platform/base/Exceptions.h"
#include "vantel/ui/StateManager.h"

namespace QX::Vantel::UI {

void BaseState::Run()
{
    StateManager::Instance()->AddState(SharedSelf<IState>());
    if (OnRun) {
        // A copy: the action may replace OnRun while it runs.
        const base::Func<tasks::Task<void>> run = OnRun;
        run().Forget();
    }
}

void BaseState::Stop()
{
    // Removal may drop the manager's hold on this state; keep it for OnStop.
    const std::shared_ptr<IState> keep = weak_from_this().lock();
    StateManager::Instance()->RemoveState(this);
    if (OnStop) {
        const base::Action<> stop = OnStop;
        stop();
    }
}

void BaseState::ThrowNotShared()
{
    throw base::InvalidOperationException("A state runs only while a std::shared_ptr holds it.");
}

} // namespace QX::Vantel::UI
