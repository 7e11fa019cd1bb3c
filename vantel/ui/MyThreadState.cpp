/*
 * Lets states that share the Thread lane take turns, with StateManager's registered states as the
 * queue. Run registers a state and either starts RunRoutine or subscribes to OnRemoveState; later
 * removals repeat the IsMinThread test until the state may start. RunRoutine awaits OnRun and,
 * with auto-stop, calls Stop, whose removal wakes the next waiting state.
 */
#include "vantel/ui/MyThreadState.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/tasks/UnobservedHandler.h"
#include "vantel/ui/StateManager.h"

#include <exception>
#include <optional>
#include <utility>

namespace QX::Vantel::UI {

MyThreadState::MyThreadState() : MyThreadState(StateType::ThreadEffect, false, std::vector<StateThread>{}) {}

MyThreadState::MyThreadState(StateType type, bool autoStop, std::vector<StateThread> threads)
    : BaseState("MyThreadState"), m_stateType(type), m_autoStop(autoStop)
{
    m_stateThreads.reserve(threads.size() + 2);
    m_stateThreads.push_back(StateThread::Main);
    m_stateThreads.push_back(StateThread::Thread);
    m_stateThreads.insert(m_stateThreads.end(), threads.begin(), threads.end());
}

bool MyThreadState::IsMinThread() const
{
    if (!HasThread(*this, StateThread::Thread) || m_stateType == StateType::Null) {
        return true;
    }
    const std::optional<std::vector<std::shared_ptr<IState>>> queued =
        StateManager::Instance()->GetState(StateThread::Thread);
    if (!queued) {
        return true;
    }
    const IState* first = nullptr;
    // The strict comparison keeps the earliest entry when types are equal: with A and then B of
    // one type registered, first stays A and B waits.
    for (const std::shared_ptr<IState>& state : *queued) {
        const StateType type = state->stateType();
        if (type != StateType::Null && (first == nullptr || type < first->stateType())) {
            first = state.get();
        }
    }
    return first == nullptr || first == this;
}

void MyThreadState::Run()
{
    engine::Debug::LogFormat("ThreadState:{0}.Run", ToString(m_stateType));
    std::shared_ptr<MyThreadState> self = SharedSelf<MyThreadState>();
    // Registration comes before the test because IsMinThread looks for this state among the
    // registered ones.
    StateManager::Instance()->AddState(self);
    if (IsMinThread()) {
        RunRoutine(std::move(self)).Forget();
    } else {
        StateManager::Instance()->OnRemoveState.Subscribe(RemovalHandler());
    }
}

void MyThreadState::Stop()
{
    // Unregistering may drop the last other reference, so keep holds the object alive for the
    // Unsubscribe below.
    const std::shared_ptr<IState> keep = weak_from_this().lock();
    engine::Debug::LogFormat("ThreadState:{0}.OnStop", ToString(m_stateType));
    BaseState::Stop();
    StateManager::Instance()->OnRemoveState.Unsubscribe(RemovalHandler());
}

void MyThreadState::OnStateRemoved(IState* removed)
{
    if (removed == nullptr || !HasThread(*removed, StateThread::Thread) || !IsMinThread()) {
        return;
    }
    // Unsubscribed before the start, because the run action can remove states before its first
    // pause, which would re-enter this handler and start the routine twice.
    StateManager::Instance()->OnRemoveState.Unsubscribe(RemovalHandler());
    RunRoutine(SharedSelf<MyThreadState>()).Forget();
}

tasks::Task<void> MyThreadState::RunRoutine(std::shared_ptr<MyThreadState> self)
{
    if (self->OnRun) {
        engine::Debug::LogFormat("ThreadState:{0}.OnRun", ToString(self->m_stateType));
        bool completed = false;
        std::exception_ptr failure;
        try {
            // The copy keeps the callable and what it captures alive while the action is paused,
            // even if OnRun is replaced meanwhile.
            const base::Func<tasks::Task<void>> run = self->OnRun;
            tasks::Task<void> action = run();
            co_await action;
            completed = true;
        } catch (const base::OperationCanceledException&) {
            // A cancelled action is nobody's failure; an auto-stop state still stops below.
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            tasks::ReportUnobserved(failure);
        }
        if (completed) {
            self->OnRun = nullptr;
        }
    }
    if (self->m_autoStop) {
        self->Stop();
    }
}

} // namespace QX::Vantel::UI
