#include "services/MorvoCilentImpl.h"

#include "platform/engine/Debug.h"
#include "services/HB_Settings.h"
#include "services/LogServer.h"
#include "services/MVLoggerSdk.h"

#include <exception>

namespace Harbinet {

MorvoCilentImpl& MorvoCilentImpl::CreateClient()
{
    return Cached<MorvoCilentImpl>();
}

void MorvoCilentImpl::InternalInit()
{
    mIsInitialized = true;
}

void MorvoCilentImpl::SendEvent(const std::string& key, const EventParams& params)
{
    if (key.empty()) {
        return;
    }
    m_EventObjectValues.Clear();
    for (const auto& [name, value] : params) {
        m_EventObjectValues.Set(name, value.value_or("UNKNOWN"));
    }
    try {
        MVLogger::MVLoggerSdk::Instance().LogEvent(key, m_EventObjectValues);
    } catch (const std::exception& exception) {
        engine::Debug::LogException(exception);
    }
    LogServer::SendData(EventTrackingNetwork::Morvo, key, params).Forget();
}

const EventTrackingNetworkSettings* MorvoCilentImpl::Settings() const
{
    return mIsInitialized ? &HB_Settings::Instance().EventTracking().mMorvo : nullptr;
}

} // namespace Harbinet
