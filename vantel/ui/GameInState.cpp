/*
 * While running, this state watches the state manager and turns the presence of states on three
 * threads into boolean events. Run subscribes the add and remove handlers and Stop unsubscribes
 * them. Three member flags remember what was last announced, so an event goes out only when a
 * thread gains its first carrier or loses its last.
 */
#include "vantel/ui/GameInState.h"

#include "platform/engine/Debug.h"
#include "vantel/core/events/EventManager.h"
#include "vantel/ui/StateManager.h"

#include <memory>
#include <optional>
#include <vector>

namespace QX::Vantel::UI {

namespace {

bool AnyCarries(StateThread thread)
{
    const std::optional<std::vector<std::shared_ptr<IState>>> carriers = StateManager::Instance()->GetState(thread);
    // No value and an empty list both count as no carrier.
    return carriers && !carriers->empty();
}

} // namespace

GameInState::GameInState() : BaseState("GameInState")
{
    m_stateThreads.push_back(StateThread::Main);
}

void GameInState::Run()
{
    engine::Debug::LogFormat("ThreadState:{0}.Run", ToString(stateType()));
    BaseState::Run();
    StateManager* manager = StateManager::Instance();
    manager->OnAddState.Subscribe(AddHandler());
    manager->OnRemoveState.Subscribe(RemovalHandler());
}

void GameInState::Stop()
{
    // Holds a reference until the end, so that the members used after BaseState::Stop stay valid
    // even if stopping drops the last other owner.
    const std::shared_ptr<IState> keep = weak_from_this().lock();
    engine::Debug::LogFormat("ThreadState:{0}.Stop", ToString(stateType()));
    BaseState::Stop();
    StateManager* manager = StateManager::Instance();
    manager->OnAddState.Unsubscribe(AddHandler());
    manager->OnRemoveState.Unsubscribe(RemovalHandler());
}

void GameInState::OnStateAdded(IState*)
{
    // The flag is tested first, so the manager is not asked once the thread is announced. If two
    // states carry it, the first add sends true, the second nothing; removing one sends nothing,
    // removing the other false.
    if (!m_isDeleyCall && AnyCarries(StateThread::DeleyCall)) {
        m_isDeleyCall = true;
        engine::Debug::Log("GameInState is Call false");
        EventManager::Send<bool>("IsDeleyCallNumber", true);
    }
    if (!m_isNotClick && AnyCarries(StateThread::NotClick)) {
        // Set before sending, so a listener that adds another state meanwhile does not trigger the
        // same event again.
        m_isNotClick = true;
        // The log uses the opposite sense to the event: "Click false" goes with IsNotClick true.
        engine::Debug::Log("GameInState is Click false");
        EventManager::Send<bool>("IsNotClick", true);
    }
    if (!m_isNotSwichCard && AnyCarries(StateThread::NoSwichCard)) {
        m_isNotSwichCard = true;
        engine::Debug::Log("GameInState is SwichCard false");
        EventManager::Send<bool>("IsNotSwichCard", true);
    }
}

void GameInState::OnStateRemoved(IState*)
{
    // The manager is asked again because other states may still carry the thread after this
    // removal.
    if (m_isDeleyCall && !AnyCarries(StateThread::DeleyCall)) {
        m_isDeleyCall = false;
        engine::Debug::Log("GameInState is Call true");
        EventManager::Send<bool>("IsDeleyCallNumber", false);
    }
    if (m_isNotClick && !AnyCarries(StateThread::NotClick)) {
        m_isNotClick = false;
        engine::Debug::Log("GameInState is Click true");
        EventManager::Send<bool>("IsNotClick", false);
    }
    if (m_isNotSwichCard && !AnyCarries(StateThread::NoSwichCard)) {
        m_isNotSwichCard = false;
        engine::Debug::Log("GameInState is SwichCard true");
        EventManager::Send<bool>("IsNotSwichCard", false);
    }
}

} // namespace QX::Vantel::UI
