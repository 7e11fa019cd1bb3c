#include "platform/engine/MonoBehaviour.h"

#include "platform/engine/Debug.h"
#include "platform/engine/FrameDispatcher.h"
#include "platform/engine/GameObject.h"

namespace engine {

MonoBehaviour::~MonoBehaviour()
{
    if (m_live) {
        FrameDispatcher::Instance().Disable(*this);
    }
}

// Idempotent: brings the callbacks in line with the current state, so a callback that changes the state
// again simply runs its own reconciliation and the outer one finds nothing left to do.
void MonoBehaviour::OnActivationChanged()
{
    GameObject* go = gameObject();
    if (go == nullptr || !IsAlive() || isDestroying()) {
        return;
    }
    if (go->activeInHierarchy() && !m_awakeCalled) {
        m_awakeCalled = true;
        FrameDispatcher::Call(*this, [](MonoBehaviour& b) { b.Awake(); });
        if (!IsAlive() || isDestroying()) {
            return;
        }
    }
    if (!go->activeInHierarchy()) {
        StopAllCoroutines(); // deactivation stops routines even of a disabled behaviour
    }
    const bool shouldRun = m_awakeCalled && enabled() && go->activeInHierarchy();
    if (shouldRun == m_live) {
        return;
    }
    m_live = shouldRun;
    if (shouldRun) {
        if (!isDestroyPending()) {
            FrameDispatcher::Instance().Enable(*this);
        }
        FrameDispatcher::Call(*this, [](MonoBehaviour& b) { b.OnEnable(); });
    } else {
        FrameDispatcher::Instance().Disable(*this);
        FrameDispatcher::Call(*this, [](MonoBehaviour& b) { b.OnDisable(); });
    }
}

// Leaving the frame lists at once is what keeps a behaviour that is due for destruction from getting
// further frame callbacks; OnDisable and OnDestroy follow when it is destroyed.
void MonoBehaviour::MarkDestroyPending()
{
    Behaviour::MarkDestroyPending();
    FrameDispatcher::Instance().Disable(*this);
}

bool MonoBehaviour::CanStartRoutine() const
{
    const GameObject* go = gameObject();
    if (go == nullptr || !IsAlive() || isDestroying()) {
        Debug::LogError("StartCoroutine: the behaviour is destroyed.");
        return false;
    }
    if (!go->activeInHierarchy()) {
        Debug::LogError("StartCoroutine: the routine was not started because the object '" + go->name() +
                        "' is inactive.");
        return false;
    }
    return true;
}

bool MonoBehaviour::StopCoroutine(Coroutine routine)
{
    return m_routines && m_routines->Stop(routine);
}

void MonoBehaviour::StopAllCoroutines()
{
    if (m_routines) {
        m_routines->StopAll();
    }
}

std::size_t MonoBehaviour::RunningCoroutineCount()
{
    return m_routines ? m_routines->RunningCount() : 0;
}

void MonoBehaviour::OnDisableForDestroy()
{
    FrameDispatcher::Instance().Disable(*this);
    StopAllCoroutines();
    if (m_live) {
        m_live = false;
        FrameDispatcher::Call(*this, [](MonoBehaviour& b) { b.OnDisable(); });
    }
}

void MonoBehaviour::OnDestroyNotify()
{
    FrameDispatcher::Instance().Disable(*this);
    if (m_awakeCalled) {
        FrameDispatcher::Call(*this, [](MonoBehaviour& b) { b.OnDestroy(); });
    }
    StopAllCoroutines();
}

} // namespace engine
