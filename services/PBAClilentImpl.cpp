#include "services/PBAClilentImpl.h"

#include "platform/tasks/Waits.h"
#include "services/RuntimeHelper.h"

namespace Harbinet {

namespace {

// Raises the start notice after the delay, unless the client is gone by then.
tasks::Task<void> NoticeLater(PBAClilentImpl* client, base::LifeToken alive)
{
    co_await tasks::Delay(PBAClilentImpl::kInitEventDelay);
    if (alive.Alive()) {
        client->InitEvent(client);
    }
}

} // namespace

void PBAClilentImpl::Init()
{
    if (IsSdkAvail() && !mIsInitialized)
        InternalInit();
}

void PBAClilentImpl::OnCategoryChanged(bool success, const std::string& data)
{
    RuntimeHelper::RunOnMainThread([this, alive = Token(), success, data] {
        if (alive.Alive()) {
            CategoryChangedEvent(success, data);
        }
    });
}

void PBAClilentImpl::OnInt()
{
    m_initNotice = NoticeLater(this, Token());
}

} // namespace Harbinet
